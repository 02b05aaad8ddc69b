#pragma once
#include <string>
#include <string_view>
#include <tuple>

#include "External/Services/Utils/Runtime/Functional/Reactive/ISubject.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Observable.hpp"
#include "support/Format.hpp"

namespace Fablet::core::reactive {

// The stream its owner pushes values into: a push goes to the subscribers present at that moment
// (queued while a delivery runs); nothing is replayed to later subscribers.
template <class A>
class Subject2 : public Observable<A>, public ISubject<A> {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.core.reactive", typeName = "Subject2";
  using typeArguments = std::tuple<A>;

  void Push(const A& value) override { this->Submit(value); }

  // "Subject2(2 subs)"
  std::string ToString() const { return Support::Format("{0}({1} subs)", "Subject2", this->subscriberCount()); }
};

}  // namespace Fablet::core::reactive
