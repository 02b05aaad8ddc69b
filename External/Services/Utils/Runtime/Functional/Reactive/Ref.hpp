/*
 * Holds one mutable value behind the IRef interface, with a factory on the void specialisation
 * that deduces the element type and hands the box out as a shared_ptr.
 */
#pragma once
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/Reactive/IRef.hpp"

namespace Fablet::core::reactive {

template <class A = void>
class Ref;

// The static class `Ref`.
template <>
struct Ref<void> {
  template <class T>
  static std::shared_ptr<Ref<std::decay_t<T>>> A(T&& value) {
    // decay_t drops reference and const, so passing a const int& yields a Ref<int> with its own
    // copy.
    return std::make_shared<Ref<std::decay_t<T>>>(std::forward<T>(value));
  }
};

// A plain box: writes are not compared and tell nobody.
template <class A>
class Ref : public IRef<A> {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.core.reactive", typeName = "Ref";
  using typeArguments = std::tuple<A>;

  explicit Ref(A value) : value_(std::move(value)) {}

  A value() const override { return value_; }
  void set_value(A v) override { value_ = std::move(v); }

 private:
  A value_;
};

}  // namespace Fablet::core::reactive
