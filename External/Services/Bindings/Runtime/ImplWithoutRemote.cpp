/*
 * Wires the string, bool and long settings to the one defaults table held by the base class, so
 * that the local, unreliable and remote reads of a setting share a single lookup. ImplBase has to
 * receive the table first, because the constructor body builds the settings from defaultValues_.
 */
#include "External/Services/Bindings/Runtime/ImplWithoutRemote.hpp"

namespace Quillon::Services::Bindings::RemoteConfig {

namespace {

template <class K>
using Read = Functional::Option<K> (IRemoteValues::*)(const std::string&) const;

// Takes the value by copy, so the coroutine frame owns it even when the task is awaited after the
// caller has returned.
template <class K>
Engine::Task<Functional::Option<K>> Completed(Functional::Option<K> value) {
  co_return value;
}

template <class K, Read<K> read>
std::shared_ptr<ConfigValue<K>> MakeConfigValue(const std::shared_ptr<LocalConfigValues>& defaults) {
  // The captured shared_ptr keeps the table alive for as long as any copy of the lambda exists.
  auto lookup = [defaults](const std::string& key) { return (*defaults.*read)(key); };
  return std::make_shared<ConfigValue<K>>(lookup, lookup,
                                          [lookup](const std::string& key) { return Completed<K>(lookup(key)); });
}

}  // namespace

ImplWithoutRemote::ImplWithoutRemote()
    : ImplBase(LocalConfigValues::Create(RemoteConfigData::LoadDefaultConfig()),
               Fablet::core::concurrent::Future<Functional::Unit>(Functional::Unit::_)) {
  stringConfig_ = MakeConfigValue<std::string, &IRemoteValues::GetString>(defaultValues_);
  boolConfig_ = MakeConfigValue<bool, &IRemoteValues::GetBool>(defaultValues_);
  longConfig_ = MakeConfigValue<int64_t, &IRemoteValues::GetLong>(defaultValues_);
}

Fablet::core::concurrent::Future<Functional::Option<std::shared_ptr<IRemoteValues>>> ImplWithoutRemote::remoteFetched()
    const {
  return Fablet::core::concurrent::Future<Functional::Option<std::shared_ptr<IRemoteValues>>>(
      Functional::Option<std::shared_ptr<IRemoteValues>>::None);
}

}  // namespace Quillon::Services::Bindings::RemoteConfig
