#pragma once
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"

namespace Engine {

// The methods a type offers by name: to SendMessage, delayed calls, persistent event calls and
// StartRoutine(name). A type fills its table in `static void RegisterMessages(MessageTable&)`,
// starting with its base's, so derived types inherit what their bases offer.
class MessageTable {
 public:
  // The argument is null when the caller passed none.
  using Method = std::function<void(Object&, const std::any*)>;
  using RoutineMethod = std::function<Routine(Object&, const std::any*)>;

  // void(), void(const std::any&) or void(A) with A taken out of the argument (a wrong type throws).
  template <class C>
  void Add(std::string name, void (C::*method)()) {
    Put(std::move(name), [method](Object& self, const std::any*) { (static_cast<C&>(self).*method)(); });
  }
  template <class C, class A>
  void Add(std::string name, void (C::*method)(A)) {
    Put(std::move(name), [method](Object& self, const std::any* arg) {
      (static_cast<C&>(self).*method)(Argument<std::remove_cvref_t<A>>(arg));
    });
  }
  template <class C>
  void AddRoutine(std::string name, Routine (C::*method)()) {
    PutRoutine(std::move(name), [method](Object& self, const std::any*) { return (static_cast<C&>(self).*method)(); });
  }
  template <class C, class A>
  void AddRoutine(std::string name, Routine (C::*method)(A)) {
    PutRoutine(std::move(name), [method](Object& self, const std::any* arg) {
      return (static_cast<C&>(self).*method)(Argument<std::remove_cvref_t<A>>(arg));
    });
  }

  const Method* Find(std::string_view name) const;
  const RoutineMethod* FindRoutine(std::string_view name) const;

 private:
  template <class A>
  static A Argument(const std::any* arg) {
    if constexpr (std::is_same_v<A, std::any>)
      return arg ? *arg : std::any();
    else
      return arg && arg->has_value() ? std::any_cast<A>(*arg) : A{};
  }
  // A later registration of a name replaces the earlier one, so a derived type can override.
  void Put(std::string name, Method method);
  void PutRoutine(std::string name, RoutineMethod method);

  std::vector<std::pair<std::string, Method>> methods_;
  std::vector<std::pair<std::string, RoutineMethod>> routines_;
};

}  // namespace Engine
