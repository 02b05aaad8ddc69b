#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ITracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "support/ElementOf.hpp"

namespace Fablet::core::reactive {

// Whether a reactive value made from an event stream follows its source while nobody subscribes to
// it: never (None), or until the tracker is disposed.
class RxObservableToIRxValMode {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.core.reactive", typeName = "RxObservableToIRxValMode";

  // Follows the source only while the value has subscribers.
  static const RxObservableToIRxValMode notUpdatedWithoutSubscribers;
  // Follows the source until tracker is disposed; the tracker is taken as it is.
  static RxObservableToIRxValMode UpdatedWithoutSubscribers(std::shared_ptr<ITracker> tracker);

  RxObservableToIRxValMode() = default;
  explicit RxObservableToIRxValMode(
      Quillon::Services::Functional::Option<std::shared_ptr<ITracker>> maybeUpdatedWithoutSubscribers);

  const Quillon::Services::Functional::Option<std::shared_ptr<ITracker>>& maybeUpdatedWithoutSubscribers() const {
    return maybeUpdatedWithoutSubscribers_;
  }

  // With a tracker, a silent subscriber in it keeps rx attached to its upstream, and so up to date,
  // until the tracker is disposed. Applying a mode twice subscribes twice.
  template <class Src, class A = Support::ElementOf<IRxVal, Src>>
  void Apply(const std::shared_ptr<Src>& rx) const {
    if (maybeUpdatedWithoutSubscribers_.isNone()) return;
    ObservableSubscribeOps::Subscribe(rx, maybeUpdatedWithoutSubscribers_.unsafeGet(), [](const A&) {});
  }

  bool Equals(const RxObservableToIRxValMode& other) const;
  friend bool operator==(const RxObservableToIRxValMode& l, const RxObservableToIRxValMode& r) { return l.Equals(r); }
  int32_t GetHashCode() const;

 private:
  Quillon::Services::Functional::Option<std::shared_ptr<ITracker>> maybeUpdatedWithoutSubscribers_;
};

inline const RxObservableToIRxValMode RxObservableToIRxValMode::notUpdatedWithoutSubscribers{};

}  // namespace Fablet::core::reactive
