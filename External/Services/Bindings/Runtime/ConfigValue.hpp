#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "External/Services/Bindings/Runtime/RemoteConfigKey.hpp"
#include "External/Services/Bindings/Runtime/RemoteConfigKeyOptional.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "engine/async/Task.hpp"

namespace Fablet::core::reactive {
template <class A>
class IRxVal;
}

namespace Quillon::Services::Bindings {

// The typed face of the configuration for one kind T (std::string, bool or int64_t), built from
// three lookups that know where values come from. A RemoteConfigKey's missing value logs
// "Fetching {op} for key={key}, but was not found." at error level and reads as T's default (false,
// 0, or the empty text, which no reader tells from a missing one); a RemoteConfigKeyOptional's
// missing value is a silent None. Main thread only.
template <class T>
class ConfigValue {
 public:
  using Lookup = std::function<Functional::Option<T>(const std::string& key)>;
  using RemoteLookup = std::function<Engine::Task<Functional::Option<T>>(const std::string& key)>;

  ConfigValue(Lookup getUnreliable, Lookup getLocal, RemoteLookup getRemote)
      : getUnreliable_(std::move(getUnreliable)), getLocal_(std::move(getLocal)), getRemote_(std::move(getRemote)) {}

  // The best value known now.
  T GetUnreliable(const RemoteConfigKey& key) const;
  Functional::Option<T> GetUnreliableOpt(const RemoteConfigKeyOptional& key) const;
  // The local default, whatever the remote values say.
  T GetLocal(const RemoteConfigKey& key) const;
  // The value once the remote values have arrived; a missing one is logged when it arrives.
  Engine::Task<T> GetRemote(const RemoteConfigKey& key) const;
  Engine::Task<Functional::Option<T>> GetRemoteOpt(const RemoteConfigKeyOptional& key) const;
  // GetUnreliable(key) until GetRemote(key) completes, then its result. The remote read starts first,
  // so when the remote values are known its log comes before the unreliable read's.
  std::shared_ptr<Fablet::core::reactive::IRxVal<T>> GetReactive(const RemoteConfigKey& key) const;
  // The same with the raw lookups, without logs.
  std::shared_ptr<Fablet::core::reactive::IRxVal<Functional::Option<T>>> GetReactive(
      const RemoteConfigKeyOptional& key) const;

  const Lookup& getUnreliable() const { return getUnreliable_; }
  const Lookup& getLocal() const { return getLocal_; }
  const RemoteLookup& getRemote() const { return getRemote_; }

 private:
  Lookup getUnreliable_;
  Lookup getLocal_;
  RemoteLookup getRemote_;
};

extern template class ConfigValue<std::string>;
extern template class ConfigValue<bool>;
extern template class ConfigValue<int64_t>;

}  // namespace Quillon::Services::Bindings
