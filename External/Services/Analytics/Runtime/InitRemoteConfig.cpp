/*
 * Brings the remote-configuration SDK to a state where its values can be read, then announces a
 * reader for them. Fetch yields until the analytics dependencies are available, then sets the
 * defaults, fetches and activates, waiting for each of these to finish; a failure ends the routine
 * before the announcement. The announced Fetched object stores no values: its getters go through
 * Lookup, which turns a missing or unreadable value into None. A separate console check walks the
 * local defaults and demands a server value for each, which is stricter than Lookup, where a
 * default is good enough.
 */
#include "External/Services/Analytics/Runtime/InitRemoteConfig.hpp"

#include <exception>
#include <memory>
#include <variant>
#include <vector>

#include "External/Services/Analytics/Runtime/AnalyticsManager.hpp"
#include "External/Services/Bindings/Runtime/ImplInit.hpp"
#include "External/Services/Bindings/Runtime/LocalConfigValues.hpp"
#include "External/Services/Bindings/Runtime/RemoteConfig.hpp"
#include "External/Services/Bindings/Runtime/RemoteConfigData.hpp"
#include "External/Services/Developerconsole/Runtime/DevConsole.hpp"
#include "External/Services/Utils/Runtime/Functional/CollectionExtensions.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/ports/Ports.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"

using namespace Quillon::Services::Bindings;
using Quillon::Services::Functional::None;
using Quillon::Services::Functional::Option;
using Engine::Ports::ValueSource;

namespace {

// 5 minutes gives 5 * 60 * 1000 = 300000 ms. Widening to 64 bits first keeps the whole product in
// the type the SDK settings take.
constexpr uint64_t kMinimumFetchIntervalMs = uint64_t{InitRemoteConfig::REFRESH_CACHE_AFTER_MINUTES} * 60 * 1000;

// Whether the operation succeeded; a fault is observed here, so that it is not reported as forgotten.
template <class T>
bool Succeeded(const Engine::Task<T>& task) {
  // Call this only on a completed task. Faulted and cancelled tasks both give false, and the
  // exception is dropped, so callers log their own text.
  if (task.status() == Engine::TaskStatus::Succeeded) return true;
  try {
    task.Result();
  } catch (const std::exception&) {
  }
  return false;
}

// The SDK's value of the key read through the view; None for a value the SDK does not hold or one
// that cannot be read as the kind.
template <class F>
auto Lookup(std::string_view key, F view) -> Option<decltype(view(Engine::Ports::ConfigValue{}))> {
  try {
    Engine::Ports::ConfigValue value = Engine::Ports::remoteConfig().GetValue(key);
    // Only StaticValue counts as missing. A key without a server value but with a default set in
    // Fetch still yields that default as Some.
    if (value.source() == ValueSource::StaticValue) return None::_;
    // The view does the conversion and may throw when the text does not fit the kind; the catch
    // below turns that into None, so readers of Fetched do not see the exception.
    return Option<decltype(view(value))>::Some(view(value));
  } catch (const std::exception&) {
    return None::_;
  }
}

Engine::Ports::RemoteDefaults DefaultsForTheSdk() {
  Engine::Ports::RemoteDefaults defaults;
  // Copies each local default into the SDK's own map type, so that the SDK can answer for keys the
  // server does not define.
  for (const auto& [key, value] : *RemoteConfig::instance()->defaultValues()->values()) defaults.emplace(key, value);
  return defaults;
}

// The remote value of one default, logged by its kind; throws when the SDK's value is not remote.
void CheckRemoteValue(const std::string& key, const RemoteConfig::LocalConfigValues::Value& defaultValue) {
  Engine::Ports::ConfigValue remote = Engine::Ports::remoteConfig().GetValue(key);
  // A default is rejected here although Lookup accepts it, because the check is meant to find keys
  // that the server lacks. The message includes the local JSON to compare against.
  if (remote.source() != ValueSource::RemoteValue)
    throw Support::Exception(Support::Format("Config for {0} was not found in the remote, source={1}, ", key,
                                             remote.source()) +
                             "config=" + RemoteConfig::RemoteConfigData::LoadRemoteConfigLocalJson());
  // The kind comes from the local default, not from the remote value. A remote value that cannot
  // be read as that kind throws from its getter, and ValidateRemoteConfig lists it as an error for
  // the key.
  if (std::holds_alternative<int64_t>(defaultValue))
    Log::Debug(Support::Format("Remote [{0}]: long({1}).", key, remote.LongValue()));
  else if (std::holds_alternative<bool>(defaultValue))
    Log::Debug(Support::Format("Remote [{0}]: bool({1}).", key, remote.BooleanValue()));
  else
    Log::Debug("Remote [" + key + "]: string(" + remote.StringValue() + ").");
}

}  // namespace

Option<std::string> InitRemoteConfig::Fetched::GetString(const std::string& key) const {
  return Lookup(key, [](const Engine::Ports::ConfigValue& v) { return v.StringValue(); });
}

Option<bool> InitRemoteConfig::Fetched::GetBool(const std::string& key) const {
  return Lookup(key, [](const Engine::Ports::ConfigValue& v) { return v.BooleanValue(); });
}

Option<int64_t> InitRemoteConfig::Fetched::GetLong(const std::string& key) const {
  return Lookup(key, [](const Engine::Ports::ConfigValue& v) { return v.LongValue(); });
}

void InitRemoteConfig::Start() {
  FetchInstanceComponent::Start();
  SetupQualityControlTest();
}

Engine::Routine InitRemoteConfig::Fetch() {
  // The sink is made before this component; reading its status through a missing one is a set-up fault.
  while (Support::NotNull(AnalyticsManager::Instance().get())->m_DependencyStatus !=
         Engine::Ports::DependencyStatus::Available)
    co_yield nullptr;

  Engine::Ports::IRemoteConfig& sdk = Engine::Ports::remoteConfig();
  // Keeps the SDK's current fetch timeout and changes only the minimum interval.
  Engine::Ports::RemoteConfigSettings settings{sdk.settings().fetchTimeoutInMilliseconds, kMinimumFetchIntervalMs};
  // Unlike the later steps, this one is neither waited for nor checked, so its failure does not
  // stop the fetch.
  sdk.SetSettings(settings).Forget();

  Engine::Ports::RemoteDefaults defaults = DefaultsForTheSdk();
  Log::Debug("Irc set defaults");
  // Finished before the fetch starts, so the fallback values are in place by the time the reader
  // is announced.
  Engine::Task<void> setDefaults = sdk.SetDefaults(std::move(defaults));
  while (!setDefaults.IsCompleted()) co_yield nullptr;
  if (!Succeeded(setDefaults)) {
    // Logged at debug level, which the analytics sink does not forward, whereas the fetch and
    // activate failures below are errors and do reach the crash reporter.
    Log::Debug("Remote config default faulted while SetDefaultAsync");
    co_return;
  }

  Log::Debug("Irc fetch");
  Engine::Task<void> fetch = sdk.Fetch();
  while (!fetch.IsCompleted()) co_yield nullptr;
  if (!Succeeded(fetch)) {
    Log::Error("Remote config fetch faulted while FetchAsync");
    co_return;
  }

  Log::Debug("Irc activate");
  Engine::Task<bool> activate = sdk.Activate();
  while (!activate.IsCompleted()) co_yield nullptr;
  // Only the completion of the task is tested. The bool it carries is not read, so an activation
  // that answers false still goes on to the announcement.
  if (!Succeeded(activate)) {
    Log::Error("Remote config activate faulted while ActivateAsync");
    co_return;
  }

  Log::Debug("Irc activation done");
  RemoteConfig::ImplInit::Init(std::make_shared<Fetched>());
  // Set after Init, so code that sees this status finds the reader already announced. The early
  // exits above leave the status untouched.
  m_Status = FetchType::Fetched;
}

void InitRemoteConfig::OnFetched() {
  Log::Debug("Irc run inits");
  FetchInstanceComponent::OnFetched();
}

void InitRemoteConfig::SetupQualityControlTest() {
  using Quillon::Services::DevConsole::DevConsole;
  // The callback is a static function, so the button holds no reference to this component.
  DevConsole::Instance()->CreateButton("Validate RemoteConfig has all values.", std::string(DevConsole::QUALITY_CONTROL),
                                       &InitRemoteConfig::ValidateRemoteConfig);
}

void InitRemoteConfig::ValidateRemoteConfig() {
  using Quillon::Services::DevConsole::DevConsole;
  using Quillon::Services::DevConsole::PopupMessage;
  const std::shared_ptr<DevConsole>& console = DevConsole::Instance();
  // Loads the defaults anew for this check instead of using the set held by
  // RemoteConfig::instance().
  auto fresh = RemoteConfig::LocalConfigValues::LoadDefaultConfig();
  // Problems are collected rather than reported one at a time, so a single press of the button
  // shows them all.
  std::vector<std::string> errors;
  if (RemoteConfig::instance()->remoteFetched().value().isNone())
    errors.push_back("Remote config not yet fetched. Check internet connection.");
  // Keys are compared only once a reader has been announced; before that, each of them would just
  // be reported as missing.
  if (RemoteConfig::ImplInit::instance().value().isSome()) {
    for (const auto& [key, value] : *fresh->values()) {
      // The try sits inside the loop so that one bad key does not hide the others: if two of ten
      // keys fail, the summary names both and the other eight are still checked.
      try {
        CheckRemoteValue(key, value);
      } catch (const std::exception& e) {
        errors.push_back("Exception while getting key " + key + ": " + e.what() + ".");
      }
    }
  } else {
    console->ShowMessage("Try again!", "Remote config is not fetched yet, please check internet and try again!",
                         PopupMessage::MessageStyle::Error);
  }
  if (errors.empty()) {
    console->ShowMessage("Correct", "Remote config parsed successfully.", PopupMessage::MessageStyle::Success);
    return;
  }
  std::string summary =
      "Errors while parsing remote config.: " + Quillon::Services::Collections::Extensions::MkStr(errors, ", ");
  // Logging at error level also sends the summary to the crash reporter once the analytics sink
  // has attached its log handlers, so the result outlives the popup.
  Log::Error(summary);
  console->ShowMessage("Contact developer!", summary, PopupMessage::MessageStyle::Error);
}
