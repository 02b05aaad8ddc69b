#pragma once
#include <string>
#include <string_view>
#include <tuple>

#include "External/Services/Utils/Runtime/Functional/Reactive/ISubject.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Observable.hpp"
#include "support/Format.hpp"

namespace Fablet::core::reactive {

// The stream its owner pushes values into: a push goes to the subscribers present at that moment
// (queued while a delivery runs); nothing is replayed to later subscribers. The library makes its
// subjects with MakeDeferringDestruction, so that a push takes no owner reference.
template <class A>
class Subject2 : public Observable<A>, public ISubject<A> {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.core.reactive", typeName = "Subject2";
  using typeArguments = std::tuple<A>;

  void Push(const A& value) override { this->SubmitWithPlainPass(value); }
  // Observable's Submit, with the delivery pass called directly (a subject keeps the plain pass).
  void Submit(const A& value) { this->SubmitWithPlainPass(value); }

  // "Subject2(2 subs)"
  std::string ToString() const { return Support::Format("{0}({1} subs)", "Subject2", this->subscriberCount()); }

 protected:
  // The plain pass, fixed for every subject so that a push calls it directly.
  bool SubmitWhenNotIterating(const A& a) final { return Observable<A>::SubmitWhenNotIterating(a); }
};

}  // namespace Fablet::core::reactive
