#pragma once
#include <cstdint>
#include <string>

namespace Fablet::core::reactive {

// What an Observable keeps for one subscriber, apart from the callback (which the typed stream keeps
// beside it). It does not keep the subscriber's handle alive; the handle tells it when it dies. A
// handle that its last owner dropped without unsubscribing leaves the record broken, and every check
// of a broken record reports it.
class ObservableSubscription {
 public:
  static constexpr const char* lostHandleMessage =
      "Active subscription was garbage collected! You should always properly track your subscriptions. ";

  // A record without a callback is never deliverable(): each delivery to it takes the checked call,
  // which fails as an empty callback does.
  explicit ObservableSubscription(bool active, bool hasCallback = true)
      : flags_(static_cast<uint8_t>((active ? 0 : inactive) | (hasCallback ? 0 : noCallback))) {}

  // Receives deliveries: false while it waits for the delivery pass it was added in to end, and after
  // it was unsubscribed.
  bool active() const { return (flags_ & inactive) == 0; }
  void Activate() { flags_ &= static_cast<uint8_t>(~inactive); }
  // Called as the handle dies; after an unsubscription it changes nothing.
  void HandleReclaimed() { flags_ |= reclaimed; }

  // False once unsubscribed; true while the handle lives; a lost handle is reported (Log and
  // Observable<>::onError) and gives false with isBroken set.
  bool IsSubscribed(bool& isBroken) const {
    isBroken = false;
    if (haveUnsubscribed()) return false;
    // While the handle lives, its isSubscribed agrees with this record: ending it marks the record.
    if ((flags_ & reclaimed) == 0) return true;
    isBroken = true;
    ReportLostHandle();
    return false;
  }
  // The same test without the report, for the clean-up that reports once the list is consistent.
  bool IsSubscribedQuietly(bool& isBroken) const {
    isBroken = !haveUnsubscribed() && (flags_ & reclaimed) != 0;
    return !haveUnsubscribed() && !isBroken;
  }
  static void ReportLostHandle();

  void Unsubscribe() { flags_ |= inactive | unsubscribed; }
  bool haveUnsubscribed() const { return (flags_ & unsubscribed) != 0; }
  // Active, subscribed, with its handle and a callback: a delivery needs no other test.
  bool deliverable() const { return flags_ == 0; }

  // "ObservableSubscription(True, False)": active, then whether it was unsubscribed.
  std::string ToString() const;

 private:
  static constexpr uint8_t inactive = 1, unsubscribed = 2,
                           // Stands for the weak reference to the handle (`_subscription`): set once the
                           // handle is gone. A flag in the record keeps deliveries away from its memory.
                           reclaimed = 4, noCallback = 8;
  uint8_t flags_;  // all clear exactly when deliverable
};

}  // namespace Fablet::core::reactive
