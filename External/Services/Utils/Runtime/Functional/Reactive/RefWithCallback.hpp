#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <tuple>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/Reactive/IRef.hpp"
#include "support/Equality.hpp"

namespace Fablet::core::reactive {

// A box that tells callback(old, new) of every write that the comparer calls a change.
template <class A>
class RefWithCallback : public IRef<A> {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.core.reactive", typeName = "RefWithCallback";
  using typeArguments = std::tuple<A>;
  using Callback = std::function<void(const A& oldValue, const A& newValue)>;

  // The initial write goes through the comparer like any other (callback(A{}, initial) when they
  // differ); then callback(initial, initial) tells the owner the starting value in every case.
  RefWithCallback(A initial, Callback callback, std::shared_ptr<const Support::IEqualityComparer<A>> comparer = nullptr)
      : callback(std::move(callback)),
        comparer(comparer ? std::move(comparer) : Support::EqualityComparer<A>::Default()) {
    set_value(initial);
    this->callback(initial, initial);
  }

  A value() const override { return _value; }
  void set_value(A v) override {
    if (comparer->Equals(_value, v)) return;
    // The callback gets its own copies: it may write again.
    A old = std::exchange(_value, v);
    callback(old, v);
  }

 private:
  A _value{};
  Callback callback;
  std::shared_ptr<const Support::IEqualityComparer<A>> comparer;
};

}  // namespace Fablet::core::reactive
