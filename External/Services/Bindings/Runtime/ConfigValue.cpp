/*
 * Turns three injected lookups into reads for required and optional keys. Required keys pass
 * through ValueOrLogged, which swaps a missing value for a logged default, while optional keys
 * hand back the lookup's Option untouched. The reactive reads pair a remote future with a value
 * read at once, so the result has something to show until the future completes.
 */
#include "External/Services/Bindings/Runtime/ConfigValue.hpp"

#include <string_view>

#include "External/Services/Utils/Runtime/Functional/Extensions.Futures.hpp"
#include "External/Services/Utils/Runtime/Functional/Extensions.Reactive.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "support/Format.hpp"

namespace Quillon::Services::Bindings {

namespace {

template <class T>
T ValueOrLogged(const Functional::Option<T>& value, std::string_view operation, const std::string& key) {
  // A stored false, 0 or empty text is still a Some, so it returns here without a log.
  if (value.isSome()) return value.unsafeGet();
  Log::Error(Support::Format("Fetching {0} for key={1}, but was not found.", operation, key));
  return T{};
}

// The lookup's task is already running; this only waits for it, so it holds nothing of the caller.
template <class T>
Engine::Task<T> AwaitRemote(Engine::Task<Functional::Option<T>> lookup, std::string key) {
  // The key is a by-value parameter because the caller's string may be gone by the time the
  // coroutine resumes.
  Functional::Option<T> value = co_await lookup;
  co_return ValueOrLogged(value, "GetRemote", key);
}

}  // namespace

template <class T>
T ConfigValue<T>::GetUnreliable(const RemoteConfigKey& key) const {
  return ValueOrLogged(getUnreliable_(key.key()), "GetUnreliable", key.key());
}

template <class T>
Functional::Option<T> ConfigValue<T>::GetUnreliableOpt(const RemoteConfigKeyOptional& key) const {
  return getUnreliable_(key.key());
}

template <class T>
T ConfigValue<T>::GetLocal(const RemoteConfigKey& key) const {
  return ValueOrLogged(getLocal_(key.key()), "GetLocal", key.key());
}

template <class T>
Engine::Task<T> ConfigValue<T>::GetRemote(const RemoteConfigKey& key) const {
  return AwaitRemote(getRemote_(key.key()), key.key());
}

template <class T>
Engine::Task<Functional::Option<T>> ConfigValue<T>::GetRemoteOpt(const RemoteConfigKeyOptional& key) const {
  return getRemote_(key.key());
}

template <class T>
std::shared_ptr<Fablet::core::reactive::IRxVal<T>> ConfigValue<T>::GetReactive(const RemoteConfigKey& key) const {
  auto remote = Functional::Extensions::ToFuture(GetRemote(key));
  // A key missing from both reads is logged twice, once as GetRemote and once as GetUnreliable.
  T initial = GetUnreliable(key);
  return Functional::Extensions::ToRxVal(remote, std::move(initial));
}

template <class T>
std::shared_ptr<Fablet::core::reactive::IRxVal<Functional::Option<T>>> ConfigValue<T>::GetReactive(
    const RemoteConfigKeyOptional& key) const {
  auto remote = Functional::Extensions::ToFuture(getRemote_(key.key()));
  Functional::Option<T> initial = getUnreliable_(key.key());
  return Functional::Extensions::ToRxVal(remote, std::move(initial));
}

// The member bodies live in this source file, so a further kind needs its own line here or its
// users fail to link.
template class ConfigValue<std::string>;
template class ConfigValue<bool>;
template class ConfigValue<int64_t>;

}  // namespace Quillon::Services::Bindings
