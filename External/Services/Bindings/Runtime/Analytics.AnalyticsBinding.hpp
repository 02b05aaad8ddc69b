#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "External/Services/Bindings/Runtime/IAnalytics.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "support/Dictionary.hpp"
#include "support/Event.hpp"
#include "support/HashSet.hpp"

namespace Quillon::Services::Bindings::Analytics {

// The analytics facade: checks and logs every event and hands it to the handlers of its three events
// (the backend sink adds them; without one an event is dropped with an error). It also measures the
// real time spent in named places and sends the totals since start-up as "C_TimeSpent" events, 25
// places per event, whenever the app pauses. One per engine context; main thread only.
class AnalyticsBinding final : public IAnalytics {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Bindings", typeName = "AnalyticsBinding";
  static constexpr std::string_view NOT_INITIALIZED = "AnalyticsManager is not initialized yet. Failed to send event!";
  static constexpr int32_t MAX_NAME_LENGTH = 40;
  static constexpr int32_t TIME_SPENT_CHUNK = 25;

  // The time measured in one place.
  struct TimeSpentData {
    TimeSpentData() = default;
    TimeSpentData(float totalTimeSpent, Functional::Option<float> activatedAt)
        : totalTimeSpent_(totalTimeSpent), activatedAt_(activatedAt) {}
    // Real seconds accumulated since start-up; never reset.
    float totalTimeSpent() const { return totalTimeSpent_; }
    // When the current measurement started; None while the place is not measured.
    Functional::Option<float> activatedAt() const { return activatedAt_; }

   private:
    float totalTimeSpent_ = 0;
    Functional::Option<float> activatedAt_;
  };

  // Made on first read, with its pause forwarder on a new scene object
  // "AnalyticsBinding OnApplicationQuitForwarder" in the active scene; from then on the developer
  // console's gesture and PIN send "DevConsole_SwipeComplete" and "DevConsole_PinComplete".
  static const std::shared_ptr<AnalyticsBinding>& instance();

  // Handlers run in the order added; a throwing one stops the later ones and reaches the sender.
  Support::Event<const std::string&> onEvent;
  Support::Event<const std::string&, const Parameters&> onEventWithParams;
  Support::Event<const AdImpression&> onAdImpressionEvent;

  // The name when it has at most 40 UTF-16 units; else, with an error log, its first 40.
  static std::string ValidateEventName(std::string_view eventName);

  void LogEvent(std::string_view evt) override;
  void LogEvent(std::string_view evt, const Parameters& parameters) override;
  // Without an onEvent handler only the not-initialized error; stopping a place that was never
  // registered, or is idle and was not measured at the last pause, is an error that changes nothing.
  void LogEventTimeSpent(std::string_view place, bool isActive) override;
  void LogAdImpressionEvent(const AdImpression& adImpression) override;

  // Every place ever reported, in the order first reported.
  const Support::Dictionary<std::string, TimeSpentData>& timeSpentPlaces() const { return _timeSpentPlaces; }
  // The places that were being measured when the app last paused, until their next start or stop.
  const Support::HashSet<std::string>& previouslyRegisteredPlacesBeforePause() const {
    return _previouslyRegisteredPlacesBeforePause;
  }
  // The real time of the last resume; 0 before the first.
  float timeAppWasUnpaused() const { return timeAppWasUnpaused_; }

 private:
  AnalyticsBinding() = default;
  static std::shared_ptr<AnalyticsBinding> Create();
  void OnApplicationPause(bool paused);
  void StartMeasuring(const std::string& place, float now);
  void StopMeasuring(const std::string& place, float now);
  void SendTimeSpent();

  Support::HashSet<std::string> _previouslyRegisteredPlacesBeforePause;
  float timeAppWasUnpaused_ = 0;
  Support::Dictionary<std::string, TimeSpentData> _timeSpentPlaces;
};

}  // namespace Quillon::Services::Bindings::Analytics
