#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/Reactive/IVal.hpp"
#include "support/ElementOf.hpp"

namespace Fablet::core::reactive {

template <class A = void>
class Val;

// The static class `Val`.
template <>
struct Val<void> {
  template <std::invocable F>
  static auto A(F get) -> std::shared_ptr<Val<std::decay_t<std::invoke_result_t<F&>>>> {
    using T = std::decay_t<std::invoke_result_t<F&>>;
    return std::make_shared<Val<T>>(std::function<T()>(std::move(get)));
  }
  // The same object seen as a plain value: a Val, or any reactive value.
  template <class Src, class T = Support::ElementOf<IVal, Src>>
  static std::shared_ptr<IVal<T>> AsIVal(const std::shared_ptr<Src>& val) {
    return val;
  }
};

// A value read through its getter on every read; nothing is cached.
template <class A>
class Val : public IVal<A> {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.core.reactive", typeName = "Val";
  using typeArguments = std::tuple<A>;

  explicit Val(std::function<A()> get) : get_(std::move(get)) {}

  const std::function<A()>& get() const { return get_; }
  A value() const override { return get_(); }

 private:
  std::function<A()> get_;
};

}  // namespace Fablet::core::reactive
