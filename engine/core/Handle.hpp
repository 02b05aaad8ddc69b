#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Errors.hpp"
#include "engine/core/Object.hpp"
#include "support/IsAbsent.hpp"
#include "support/TypeName.hpp"

namespace Engine {

// A reference to an engine object that may outlive it: a raw pointer plus the object's life token.
// A destroyed object reads as absent: the handle tests false and equals null. Calling through a
// null or dead handle throws MissingReferenceError.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT: null converts implicitly, as a reference does
  template <class U>
    requires std::derived_from<U, T>
  Handle(U* object)  // NOLINT: a pointer converts implicitly
      : object_(object) {
    if (object) life_ = object->lifeToken();
  }
  template <class U>
    requires(std::derived_from<U, T> && !std::same_as<U, T>)
  Handle(const Handle<U>& other)  // NOLINT: upcasts are implicit
      : object_(other.object_), life_(other.life_) {}

  bool alive() const { return life_ && life_->alive; }
  explicit operator bool() const { return alive(); }
  // The object, or null once it is destroyed.
  T* get() const { return alive() ? object_ : nullptr; }
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }

  bool Equals(const Handle& other) const { return get() == other.get(); }
  friend bool operator==(const Handle& a, const Handle& b) { return a.Equals(b); }
  friend bool operator==(const Handle& a, std::nullptr_t) { return !a.alive(); }
  // Consistent with equality: every absent handle hashes to 0.
  int32_t GetHashCode() const { return alive() ? life_->instanceId : 0; }
  std::string ToString() const { return alive() ? object_->ToString() : std::string(); }

 private:
  template <class U>
  friend class Handle;

  T& Checked() const {
    if (alive()) return *object_;
    if (life_) throw MissingReferenceError::Destroyed(StaticTypeName());
    throw MissingReferenceError::Unassigned(StaticTypeName());
  }
  static std::string StaticTypeName() {
    if constexpr (Support::HasDeclaredTypeName<T>)
      return Support::TypeName<T>::name();
    else
      return "Object";
  }

  T* object_ = nullptr;
  std::shared_ptr<const LifeToken> life_;
};

// The downcast: empty when the object is absent or not a To.
template <class To, class From>
Handle<To> HandleCast(const Handle<From>& handle) {
  return Handle<To>(dynamic_cast<To*>(handle.get()));
}

}  // namespace Engine

template <class T>
struct Support::AbsentTraits<Engine::Handle<T>> {
  static bool IsAbsent(const Engine::Handle<T>& handle) { return !handle.alive(); }
};

template <class T>
struct std::hash<Engine::Handle<T>> {
  size_t operator()(const Engine::Handle<T>& handle) const { return static_cast<size_t>(handle.GetHashCode()); }
};
