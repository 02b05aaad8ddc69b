#pragma once
#include <cstdint>
#include <typeinfo>

#include "engine/core/Object.hpp"

// What the two generic marker forms (asset object and component) share.
namespace Rework::MarkerEquality {

// Absent: false; same object: true; another runtime type: false; else the asset ids compared (ordinal).
template <class Marker>
bool EqualsSameType(const Marker& self, const Engine::Object* other) {
  if (other == nullptr) return false;
  if (other == &self) return true;
  if (typeid(*other) != typeid(self)) return false;
  return self.assetIdBaseGuid() == dynamic_cast<const Marker&>(*other).assetIdBaseGuid();
}

// The marker equality and hash of A, null-safe; one shared instance.
template <class A>
struct Comparer {
  static const Comparer instance;
  bool Equals(const A* x, const A* y) const { return x == y || (x != nullptr && x->Equals(y)); }
  int32_t GetHashCode(const A* x) const { return x->GetHashCode(); }
};

template <class A>
inline const Comparer<A> Comparer<A>::instance{};

}  // namespace Rework::MarkerEquality
