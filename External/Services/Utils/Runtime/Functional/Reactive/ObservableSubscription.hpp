#pragma once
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

  // Receives deliveries: false while it waits for the delivery pass it was added in to end, and after
  // it was unsubscribed.
  bool active;

  explicit ObservableSubscription(bool active) : active(active) {}
  // Called as the handle dies; after an unsubscription it changes nothing.
  void HandleReclaimed() { _handleReclaimed = true; }

  // False once unsubscribed; true while the handle lives; a lost handle is reported (Log and
  // Observable<>::onError) and gives false with isBroken set.
  bool IsSubscribed(bool& isBroken) const {
    isBroken = false;
    if (_haveUnsubscribed) return false;
    // While the handle lives, its isSubscribed agrees with this record: ending it marks the record.
    if (!_handleReclaimed) return true;
    isBroken = true;
    ReportLostHandle();
    return false;
  }
  // The same test without the report, for the clean-up that reports once the list is consistent.
  bool IsSubscribedQuietly(bool& isBroken) const {
    isBroken = !_haveUnsubscribed && _handleReclaimed;
    return !_haveUnsubscribed && !isBroken;
  }
  static void ReportLostHandle();

  void Unsubscribe() {
    active = false;
    _haveUnsubscribed = true;
  }
  bool haveUnsubscribed() const { return _haveUnsubscribed; }
  // Active, subscribed and with its handle: a delivery needs no other test.
  bool deliverable() const { return active && !_haveUnsubscribed && !_handleReclaimed; }

  // "ObservableSubscription(True, False)": active, then whether it was unsubscribed.
  std::string ToString() const;

 private:
  bool _haveUnsubscribed = false;
  // Stands for the weak reference to the handle (`_subscription`): set once the handle is gone. A flag
  // in the record keeps deliveries away from the handle's memory.
  bool _handleReclaimed = false;
};

}  // namespace Fablet::core::reactive
