/*
 * Passes events to subscribed handlers and keeps a stopwatch for each named place. A send shortens
 * an overlong event name, checks that the event it uses has a handler, and only then logs and
 * invokes. A place's entry holds a running total and, while it is measured, a start time. A pause
 * stops the running places, remembers which they were and sends the totals; a resume only records
 * its time, which a later stop of a remembered place uses as its start.
 */
#include "External/Services/Bindings/Runtime/Analytics.AnalyticsBinding.hpp"

#include <algorithm>
#include <vector>

#include "External/Services/Bindings/Runtime/Analytics.Parameter.hpp"
#include "External/Services/Bindings/Runtime/Analytics.hpp"
#include "External/Services/Developerconsole/Runtime/DevConsole.hpp"
#include "External/Services/Utils/Runtime/Extensions.hpp"
#include "External/Services/Utils/Runtime/Functional/CollectionExtensions.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "External/Services/Utils/Runtime/OnApplicationPauseForwarder.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "support/Format.hpp"
#include "support/Utf16.hpp"

namespace Quillon::Services::Bindings::Analytics {

namespace {

constexpr std::string_view kTimeSpentEvent = "C_TimeSpent";

float Now() { return Engine::Time::realtimeSinceStartup(); }

}  // namespace

const std::shared_ptr<AnalyticsBinding>& AnalyticsBinding::instance() {
  static Engine::PerEngine<std::shared_ptr<AnalyticsBinding>> instance;
  std::shared_ptr<AnalyticsBinding>& held = instance.Get();
  // The slot stays null until Create returns, so nothing that runs inside Create may call
  // instance(): it would begin a second Create. The console lambdas there reach the facade only
  // when they fire.
  if (!held) held = Create();
  return held;
}

std::shared_ptr<AnalyticsBinding> AnalyticsBinding::Create() {
  // Uses new because the constructor is private and std::make_shared could not call it.
  std::shared_ptr<AnalyticsBinding> binding(new AnalyticsBinding());
  auto* forwarder = Engine::GameObject::Create("AnalyticsBinding OnApplicationQuitForwarder")
                        ->AddComponent<OnApplicationPauseForwarder>();
  // The binding outlives the forwarder's object within a World, but not necessarily its teardown.
  std::weak_ptr<AnalyticsBinding> weak = binding;
  forwarder->onApplicationPauseChanged()->Subscribe([weak](const bool& paused) {
    if (auto held = weak.lock()) held->OnApplicationPause(paused);
  });
  using Quillon::Services::DevConsole::DevConsole;
  DevConsole::onSwipeSequenceComplete().Subscribe(
      [](const Functional::Unit&) { Analytics::instance()->LogEvent("DevConsole_SwipeComplete"); });
  DevConsole::onPinComplete().Subscribe(
      [](const Functional::Unit&) { Analytics::instance()->LogEvent("DevConsole_PinComplete"); });
  return binding;
}

std::string AnalyticsBinding::ValidateEventName(std::string_view eventName) {
  // The limit counts UTF-16 units, not bytes: 40 accented letters that take two bytes each in
  // UTF-8 make 80 bytes and still pass unchanged.
  if (Support::Utf16::Length(eventName) <= MAX_NAME_LENGTH) return std::string(eventName);
  Log::Error(Support::Format("Analytics event name length over {0}, truncating. eventName=[{1}].", MAX_NAME_LENGTH,
                             eventName));
  return Utils::Extensions::Truncate(eventName, MAX_NAME_LENGTH);
}

void AnalyticsBinding::LogEvent(std::string_view evt) {
  std::string name = ValidateEventName(evt);
  if (onEvent.Count() == 0) {
    Log::Error(NOT_INITIALIZED);
    return;
  }
  Log::Debug("Logging analytics event [" + name + "].");
  onEvent.Invoke(name);
}

void AnalyticsBinding::LogEvent(std::string_view evt, const Parameters& parameters) {
  std::string name = ValidateEventName(evt);
  if (onEventWithParams.Count() == 0) {
    Log::Error(NOT_INITIALIZED);
    return;
  }
  Log::Debug("Logging analytics event [" + name + "], with params " +
             Collections::Extensions::MkStr(parameters, ", ") + ".");
  onEventWithParams.Invoke(name, parameters);
}

void AnalyticsBinding::LogAdImpressionEvent(const AdImpression& adImpression) {
  if (onAdImpressionEvent.Count() == 0) {
    Log::Error(NOT_INITIALIZED);
    return;
  }
  Log::Debug(Support::Format("Logging analytics event [ad_impression], with params {0}.", adImpression.ToString()));
  onAdImpressionEvent.Invoke(adImpression);
}

void AnalyticsBinding::LogEventTimeSpent(std::string_view place, bool isActive) {
  std::string name = ValidateEventName(place);
  if (onEvent.Count() == 0) {
    Log::Error(NOT_INITIALIZED);
    return;
  }
  Log::Debug(std::string(isActive ? "Starting" : "Stopping") +
             " calculating time for time_spent analytics event at place [" + name + "].");
  if (isActive)
    StartMeasuring(name, Now());
  else
    StopMeasuring(name, Now());
  // Comes after the stop, which needs the entry to accept a place that the pause had already
  // halted. Any report for the place, start or stop, ends its remembered state.
  _previouslyRegisteredPlacesBeforePause.Remove(name);
}

// A new place gets a total of 0 and a start time, a running one is left alone, and an idle one
// keeps its total and gets a new start: a total of 12 restarted at 100 becomes total 12, started
// at 100.
void AnalyticsBinding::StartMeasuring(const std::string& place, float now) {
  TimeSpentData data;
  if (!_timeSpentPlaces.TryGetValue(place, data)) {
    _timeSpentPlaces.Add(place, TimeSpentData(0, Functional::Option<float>::Some(now)));
    return;
  }
  if (data.activatedAt().isSome()) return;  // the first start time stays
  _timeSpentPlaces.set_Item(place, TimeSpentData(data.totalTimeSpent(), Functional::Option<float>::Some(now)));
}

void AnalyticsBinding::StopMeasuring(const std::string& place, float now) {
  TimeSpentData data;
  if (!_timeSpentPlaces.TryGetValue(place, data)) {
    Log::Error("Error stopping times spent event at [" + place + "], because there was no place registered.");
    return;
  }
  if (data.activatedAt().isSome()) {
    // Adds the finished stretch and clears the start: total 12, started at 100 and stopped at 130,
    // becomes 42.
    _timeSpentPlaces.set_Item(
        place, TimeSpentData(data.totalTimeSpent() + (now - data.activatedAt().unsafeGet()), Functional::None::_));
  } else if (_previouslyRegisteredPlacesBeforePause.Contains(place)) {
    // The pause already added the time up to itself and cleared the start, so only the stretch
    // since the resume counts: total 42, resumed at 500 and stopped at 520, becomes 62. Time spent
    // paused stays out.
    _timeSpentPlaces.set_Item(place,
                              TimeSpentData(data.totalTimeSpent() + (now - timeAppWasUnpaused_), Functional::None::_));
  } else {
    Log::Error("Error stopping times spent event at [" + place + "], because the place was not activated.");
  }
}

void AnalyticsBinding::OnApplicationPause(bool paused) {
  if (!paused) {
    timeAppWasUnpaused_ = Now();
    return;
  }
  // The names are collected first because stopping a place rewrites its entry in the dictionary,
  // which must not happen while that dictionary is being walked.
  std::vector<std::string> measured;
  for (const auto& [place, data] : _timeSpentPlaces)
    if (data.activatedAt().isSome()) measured.push_back(place);
  _previouslyRegisteredPlacesBeforePause.Clear();
  for (const std::string& place : measured) {
    LogEventTimeSpent(place, false);
    // Added after the stop, since LogEventTimeSpent removes the name from this set as its last
    // step.
    _previouslyRegisteredPlacesBeforePause.Add(place);
  }
  SendTimeSpent();
}

void AnalyticsBinding::SendTimeSpent() {
  // All parameters first: a handler may report a place while the chunks go out.
  Parameters all;
  // Takes in idle places too, each with its whole total so far, so a later event repeats and
  // extends the earlier figures rather than adding to them.
  for (const auto& [place, data] : _timeSpentPlaces)
    all.push_back(Parameter::Create(place, static_cast<double>(data.totalTimeSpent())));
  constexpr size_t chunkSize = TIME_SPENT_CHUNK;
  for (size_t start = 0; start < all.size(); start += chunkSize) {
    // The last chunk may be shorter: 60 places go out as 25, 25 and 10. With no places the loop
    // does not run and no event is sent.
    size_t end = std::min(all.size(), start + chunkSize);
    LogEvent(kTimeSpentEvent, Parameters(all.begin() + static_cast<std::ptrdiff_t>(start),
                                         all.begin() + static_cast<std::ptrdiff_t>(end)));
  }
}

}  // namespace Quillon::Services::Bindings::Analytics
