/*
 * Turns a value into text by picking a ToText specialization from its static type at compile time.
 * Text is the entry point: it strips const and volatile and passes the value to that
 * specialization's Of. The optional, pair and tuple forms call Text again on their contents, so
 * nested values resolve recursively, which is why Text is declared ahead of them and defined last.
 */
#pragma once
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "support/EnumTraits.hpp"
#include "support/NumberText.hpp"
#include "support/Type.hpp"
#include "support/TypeName.hpp"
#include "support/Utf16.hpp"

namespace Support {

// Renders a value as the platform prints it. A type without a rule is a compile error.
template <class T>
struct ToText;

template <class T>
std::string Text(const T& value);
// A null pointer gives "", because building a std::string from null is undefined.
inline std::string Text(const char* value) { return value ? std::string(value) : std::string(); }

template <class T>
concept HasToString = requires(const T& v) {
  { v.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
concept HasRuntimeType = requires(const T& v) {
  { v.GetType() } -> std::convertible_to<const Type&>;
};

template <>
struct ToText<bool> {
  static std::string Of(bool v) { return v ? "True" : "False"; }
};

template <class T>
  requires FormattableNumber<T>
struct ToText<T> {
  // Floating point is tested first because std::is_signed_v is true for it too; the casts then
  // bring integers of different widths to one signed or one unsigned 64-bit call.
  static std::string Of(T v) {
    if constexpr (std::floating_point<T>)
      return DefaultText(v);
    else if constexpr (std::is_signed_v<T>)
      return IntegerText(static_cast<int64_t>(v));
    else
      return IntegerText(static_cast<uint64_t>(v));
  }
};

template <DescribedEnum E>
struct ToText<E> {
  static std::string Of(E v) { return EnumName(v); }
};

template <>
struct ToText<std::string> {
  static const std::string& Of(const std::string& v) { return v; }
};
template <>
struct ToText<std::string_view> {
  static std::string Of(std::string_view v) { return std::string(v); }
};
template <std::size_t N>
struct ToText<char[N]> {
  // Reads up to the first terminator, so the array must hold one; characters after it are dropped.
  static std::string Of(const char (&v)[N]) { return std::string(v); }
};
template <>
struct ToText<const char*> {
  static std::string Of(const char* v) { return v ? std::string(v) : std::string(); }
};
template <>
struct ToText<char16_t> {
  // The view covers a single unit, so half of a surrogate pair prints as U+FFFD.
  static std::string Of(char16_t v) { return Utf16::FromUtf16(std::u16string_view(&v, 1)); }
};
template <>
struct ToText<std::nullptr_t> {
  static std::string Of(std::nullptr_t) { return {}; }
};

template <class T>
  requires HasToString<T> && (!std::is_arithmetic_v<T>)
struct ToText<T> {
  static std::string Of(const T& v) { return v.ToString(); }
};

// Absent optional text prints as "", as a null reference does.
template <class T>
struct ToText<std::optional<T>> {
  static std::string Of(const std::optional<T>& v) { return v ? Text(*v) : std::string(); }
};

// A reference prints as its object's text, else as its runtime type's full name.
template <class T>
struct ToText<std::shared_ptr<T>> {
  // The declared T picks the branch, not the object's dynamic type; a null pointer returns ""
  // before anything is dereferenced.
  static std::string Of(const std::shared_ptr<T>& p) {
    if (!p) return {};
    if constexpr (HasToString<T>)
      return p->ToString();
    else if constexpr (HasRuntimeType<T>)
      return p->GetType().fullName;
    else
      return TypeName<std::remove_cv_t<T>>::fullName();
  }
};

template <class A, class B>
struct ToText<std::pair<A, B>> {
  static std::string Of(const std::pair<A, B>& p) { return "(" + Text(p.first) + ", " + Text(p.second) + ")"; }
};

template <class... Ts>
struct ToText<std::tuple<Ts...>> {
  static std::string Of(const std::tuple<Ts...>& t) {
    std::string text = "(";
    bool first = true;
    // The comma fold runs left to right, so only the first item goes without a separator: (1,
    // true) gives "(1, True)" and an empty tuple "()".
    std::apply([&](const auto&... items) { ((text += (first ? "" : ", "), text += Text(items), first = false), ...); },
               t);
    return text + ")";
  }
};

template <class T>
std::string Text(const T& value) {
  return ToText<std::remove_cv_t<T>>::Of(value);
}

}  // namespace Support
