/*
 * Builds the configuration that prefers remote values to the built-in defaults. The constructor
 * loads the defaults, then makes one accessor per kind from three lookups: immediate, local and
 * remote. The immediate and remote lookups read the shared ImplInit future, so objects of this
 * class in one engine context switch to the remote values together.
 */
#include "External/Services/Bindings/Runtime/ImplWithRemote.hpp"

#include "External/Services/Bindings/Runtime/ImplInit.hpp"
#include "External/Services/Utils/Runtime/Functional/Extensions.Futures.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "support/ExceptionRef.hpp"

namespace Quillon::Services::Bindings::RemoteConfig {

namespace {

// Points at one of the IRemoteValues getters, which lets the templates below serve all three
// kinds.
template <class K>
using Read = Functional::Option<K> (IRemoteValues::*)(const std::string&) const;

template <class K>
Functional::Option<K> GetUnreliable(const std::string& key, Read<K> read, const LocalConfigValues& defaults) {
  auto remote = ImplInit::instance().value();
  // Once the values are announced the defaults are no longer consulted: a key the remote values
  // lack gives None, even if the table has it.
  if (remote.isSome()) return (*remote.unsafeGet().*read)(key);
  return defaults.Get<K>(key);
}

// Depends on ImplInit alone, so one function serves every configuration object.
template <class K, Read<K> read>
Engine::Task<Functional::Option<K>> GetRemote(std::string key) {
  std::shared_ptr<IRemoteFetched> values = co_await Functional::Extensions::ToAsyncTask(ImplInit::instance());
  try {
    co_return (*values.*read)(key);
  } catch (const std::exception&) {
    // Reached only when the getter throws; a key it reports as None passes through above without
    // this log.
    Log::Error("Remote config " + key + " not present or is not bool type. " + Support::ExceptionRef::Current().ToString());
    co_return Functional::Option<K>::None;
  }
}

template <class K, Read<K> read>
std::shared_ptr<ConfigValue<K>> MakeConfigValue(const std::shared_ptr<LocalConfigValues>& defaults) {
  // The lookups hold the defaults table, not the configuration object, so they may outlive it.
  return std::make_shared<ConfigValue<K>>(
      [defaults](const std::string& key) { return GetUnreliable<K>(key, read, *defaults); },
      [defaults](const std::string& key) { return defaults->Get<K>(key); }, &GetRemote<K, read>);
}

}  // namespace

ImplWithRemote::ImplWithRemote()
    : ImplBase(LocalConfigValues::Create(RemoteConfigData::LoadDefaultConfig()), ImplInit::instance().DiscardValue()) {
  // The base constructor has already stored defaultValues_, so the accessors can share that table
  // here.
  stringConfig_ = MakeConfigValue<std::string, &IRemoteValues::GetString>(defaultValues_);
  boolConfig_ = MakeConfigValue<bool, &IRemoteValues::GetBool>(defaultValues_);
  longConfig_ = MakeConfigValue<int64_t, &IRemoteValues::GetLong>(defaultValues_);
}

Fablet::core::concurrent::Future<Functional::Option<std::shared_ptr<IRemoteValues>>> ImplWithRemote::remoteFetched()
    const {
  return ImplInit::instance().Map([](const std::shared_ptr<IRemoteFetched>& values) {
    return Functional::Option<std::shared_ptr<IRemoteValues>>::Some(values);
  });
}

}  // namespace Quillon::Services::Bindings::RemoteConfig
