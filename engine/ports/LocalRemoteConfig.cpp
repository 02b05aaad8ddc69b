/*
 * Serves configuration values that pass through stages: a fetch fills fetched_, an activation
 * copies that to active_, and GetValue looks in active_ before defaults_. Fetched values therefore
 * stay invisible to GetValue until they are activated. Each operation does its work inside a
 * scheduled callback, so even new settings and defaults are not readable right after the call,
 * only once its task completes.
 */
#include "engine/ports/LocalRemoteConfig.hpp"

#include "engine/async/TaskCompletionSource.hpp"
#include "engine/ports/DataFolder.hpp"
#include "engine/ports/PortScheduler.hpp"
#include "engine/ports/RemoteConfigOverride.hpp"

namespace Engine::Ports {

namespace {

// A task completed at the next frame begin after running the step.
template <class F>
Task<void> NextFrame(F step) {
  // The callback's copy of the source completes the same task that is returned here. The step runs
  // first, so whoever awaits the task sees its effect.
  TaskCompletionSource<void> done;
  PortScheduler::current().AfterFrames(1, [done, step = std::move(step)] {
    step();
    done.TrySetResult();
  });
  return done.Task();
}

std::string TextOf(const RemoteDefault& value) {
  if (const bool* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
  if (const int64_t* i = std::get_if<int64_t>(&value)) return std::to_string(*i);
  return std::get<std::string>(value);
}

}  // namespace

Task<void> LocalRemoteConfig::SetSettings(RemoteConfigSettings settings) {
  return NextFrame([this, settings] { ApplySettings(settings); });
}

Task<void> LocalRemoteConfig::SetDefaults(RemoteDefaults defaults) {
  return NextFrame([this, defaults = std::move(defaults)] { ApplyDefaults(defaults); });
}

Task<void> LocalRemoteConfig::Fetch() {
  return NextFrame([this] {
    // The file is read when the callback runs, so an edit made after the call to Fetch still
    // counts.
    std::optional<std::string> file = DataFolder::Read(RemoteConfigOverride::kFileName);
    // A missing file counts as an empty fetch: the next activation returns true and clears the
    // active values, leaving the defaults.
    if (!file) return ReceiveFetched({});
    // A broken file brings nothing new and loses nothing fetched before.
    if (std::optional<RemoteValues> values = RemoteConfigOverride::Parse(*file)) ReceiveFetched(std::move(*values));
  });
}

void LocalRemoteConfig::ReceiveFetched(RemoteValues values) {
  fetched_ = std::move(values);
  fetchedPending_ = true;
}

bool LocalRemoteConfig::ActivateNow() {
  bool activated = fetchedPending_;
  // Copying keeps fetched() readable afterwards. A second activation without a new fetch returns
  // false and leaves active_ alone.
  if (activated) active_ = fetched_;
  fetchedPending_ = false;
  return activated;
}

Task<bool> LocalRemoteConfig::Activate() {
  TaskCompletionSource<bool> done;
  PortScheduler::current().AfterFrames(1, [this, done] { done.TrySetResult(ActivateNow()); });
  return done.Task();
}

ConfigValue LocalRemoteConfig::GetValue(std::string_view key) const {
  // A fetched value hides the default of the same key even when its text is empty.
  if (auto it = active_.find(key); it != active_.end()) return {ValueSource::RemoteValue, it->second};
  if (auto it = defaults_.find(key); it != defaults_.end()) return {ValueSource::DefaultValue, TextOf(it->second)};
  return {};
}

}  // namespace Engine::Ports
