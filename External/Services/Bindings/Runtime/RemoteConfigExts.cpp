/*
 * Builds reactive values that start from an immediate read and switch to the remote result once
 * its task completes. Both overloads read the initial value first, then turn the remote read into
 * a future and the future into a reactive value. They differ in where a None is replaced: after
 * the conversion for a required key, inside the future for an optional one.
 */
#include "External/Services/Bindings/Runtime/RemoteConfigExts.hpp"

#include "External/Services/Utils/Runtime/Functional/Extensions.Futures.hpp"
#include "External/Services/Utils/Runtime/Functional/Extensions.Reactive.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxValOps.Mapping.hpp"

namespace Quillon::Services::Bindings::RemoteConfigExts {

template <class T>
std::shared_ptr<Fablet::core::reactive::IRxVal<T>> ToReactiveConfig(const ConfigValue<T>& config,
                                                                    const RemoteConfigKey& key) {
  T initial = config.GetUnreliable(key);
  // Without an initial value, ToRxVal yields an Option that stands for whether the future has
  // completed, hence the mapping below.
  auto remote = Functional::Extensions::ToRxVal(Functional::Extensions::ToFuture(config.GetRemote(key)));
  // The lambda owns a copy of initial because it runs again after this function has returned. With
  // an unreliable read of 5 and a remote result of 8, the value is 5 and then 8.
  return Fablet::core::reactive::RxValOps::Map(
      remote, [initial](const Functional::Option<T>& value) { return value.GetOrElse(initial); });
}

template <class T>
std::shared_ptr<Fablet::core::reactive::IRxVal<T>> ToReactiveConfig(const ConfigValue<T>& config,
                                                                    const RemoteConfigKeyOptional& key, T defaultValue) {
  T initial = config.GetUnreliableOpt(key).GetOrElse(defaultValue);
  // Here the remote result is itself an Option, so it is unwrapped inside the future; a completed
  // None then becomes defaultValue and does not look like a pending read. With defaultValue 3, an
  // unreliable read of 5 and a remote None, the value goes from 5 to 3.
  auto remote = Functional::Extensions::ToFuture(config.GetRemoteOpt(key))
                    .Map([defaultValue](const Functional::Option<T>& value) { return value.GetOrElse(defaultValue); });
  // The initial value is passed along, so the result holds a plain T from the start and needs no
  // further mapping.
  return Functional::Extensions::ToRxVal(remote, std::move(initial));
}

// The template bodies are in this source file, so a further value type needs its instantiations
// here and matching extern declarations in the header.
template std::shared_ptr<Fablet::core::reactive::IRxVal<std::string>> ToReactiveConfig(const ConfigValue<std::string>&,
                                                                                       const RemoteConfigKey&);
template std::shared_ptr<Fablet::core::reactive::IRxVal<std::string>> ToReactiveConfig(const ConfigValue<std::string>&,
                                                                                       const RemoteConfigKeyOptional&,
                                                                                       std::string);
template std::shared_ptr<Fablet::core::reactive::IRxVal<bool>> ToReactiveConfig(const ConfigValue<bool>&,
                                                                                const RemoteConfigKey&);
template std::shared_ptr<Fablet::core::reactive::IRxVal<bool>> ToReactiveConfig(const ConfigValue<bool>&,
                                                                                const RemoteConfigKeyOptional&, bool);
template std::shared_ptr<Fablet::core::reactive::IRxVal<int64_t>> ToReactiveConfig(const ConfigValue<int64_t>&,
                                                                                   const RemoteConfigKey&);
template std::shared_ptr<Fablet::core::reactive::IRxVal<int64_t>> ToReactiveConfig(const ConfigValue<int64_t>&,
                                                                                   const RemoteConfigKeyOptional&,
                                                                                   int64_t);

}  // namespace Quillon::Services::Bindings::RemoteConfigExts
