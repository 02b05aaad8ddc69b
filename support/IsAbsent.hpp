#pragma once
#include <memory>
#include <optional>

namespace Support {

// Whether a value stands for "nothing": an empty pointer, an empty optional, or a type whose own
// equality says it equals null. The engine specialises it so that a destroyed object reads as absent.
template <class T>
struct AbsentTraits {
  static bool IsAbsent(const T&) { return false; }
};
template <class T>
struct AbsentTraits<T*> {
  static bool IsAbsent(const T* p) { return p == nullptr; }
};
template <class T>
struct AbsentTraits<std::shared_ptr<T>> {
  static bool IsAbsent(const std::shared_ptr<T>& p) { return !p; }
};
template <class T>
struct AbsentTraits<std::optional<T>> {
  static bool IsAbsent(const std::optional<T>& v) { return !v.has_value(); }
};

template <class T>
bool IsAbsent(const T& value) {
  return AbsentTraits<T>::IsAbsent(value);
}

}  // namespace Support
