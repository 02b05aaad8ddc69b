/*
 * Builds the printed name of a type, short or namespace-qualified, on first request and keeps it
 * in a function-local static, so later calls return the same string. A type that declares typeName
 * goes through the constrained specialization, which asks TypeName for each generic argument in
 * the same short or full form. Platform types get fixed names from a macro instead. The primary
 * template is only declared, so a type with neither fails to compile.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

namespace Support {

// Type names as the platform prints them. System types declare
//   static constexpr std::string_view typeNamespace = "Quillon.Services.Functional", typeName = "Unit";
// and a generic one adds `using typeArguments = std::tuple<A>;`, printed as "Name<Args>".
template <class T>
struct TypeName;

template <class T>
concept HasDeclaredTypeName = requires {
  { T::typeName } -> std::convertible_to<std::string_view>;
};

namespace detail {
// An empty namespace also drops the dot: ("", "Unit") gives "Unit", while ("A.B", "Unit") gives
// "A.B.Unit".
inline std::string QualifiedName(std::string_view ns, std::string_view name) {
  if (ns.empty()) return std::string(name);
  std::string full(ns);
  full += '.';
  full += name;
  return full;
}
template <class Tuple, bool Full>
struct ArgumentNames;
template <bool Full, class... Args>
struct ArgumentNames<std::tuple<Args...>, Full> {
  // The separator is a comma without a space, and an empty buffer marks the first argument:
  // int32_t and bool give "Int32,Boolean", or "System.Int32,System.Boolean" when Full.
  static std::string Of() {
    std::string names;
    ((names += (names.empty() ? "" : ","), names += Full ? TypeName<Args>::fullName() : TypeName<Args>::name()),
     ...);
    return names;
  }
};
template <class T>
concept HasTypeArguments = requires { typename T::typeArguments; };
}  // namespace detail

template <class T>
  requires HasDeclaredTypeName<T>
struct TypeName<T> {
  static const std::string& name() {
    // Initialized once, even with concurrent first calls, so returning a reference is valid until
    // static destruction.
    static const std::string value = Build(false);
    return value;
  }
  static const std::string& fullName() {
    static const std::string value = Build(true);
    return value;
  }

 private:
  static std::string Build(bool full) {
    std::string text = full ? detail::QualifiedName(Namespace(), T::typeName) : std::string(T::typeName);
    if constexpr (detail::HasTypeArguments<T>) {
      text += '<';
      text += full ? detail::ArgumentNames<typename T::typeArguments, true>::Of()
                   : detail::ArgumentNames<typename T::typeArguments, false>::Of();
      text += '>';
    }
    return text;
  }
  // typeNamespace is optional; without it the full name has no prefix.
  static std::string_view Namespace() {
    if constexpr (requires { T::typeNamespace; })
      return T::typeNamespace;
    else
      return {};
  }
};

// "System." Name relies on adjacent literals being joined, so Name must be a string literal. Type
// must contain no bare comma, which would split the macro argument.
#define SUPPORT_PLATFORM_TYPE_NAME(Type, Name)                         \
  template <>                                                          \
  struct TypeName<Type> {                                              \
    static const std::string& name() {                                 \
      static const std::string value = Name;                           \
      return value;                                                    \
    }                                                                  \
    static const std::string& fullName() {                             \
      static const std::string value = "System." Name;                 \
      return value;                                                    \
    }                                                                  \
  };

SUPPORT_PLATFORM_TYPE_NAME(bool, "Boolean")
SUPPORT_PLATFORM_TYPE_NAME(int8_t, "SByte")
SUPPORT_PLATFORM_TYPE_NAME(uint8_t, "Byte")
SUPPORT_PLATFORM_TYPE_NAME(int16_t, "Int16")
SUPPORT_PLATFORM_TYPE_NAME(uint16_t, "UInt16")
SUPPORT_PLATFORM_TYPE_NAME(int32_t, "Int32")
SUPPORT_PLATFORM_TYPE_NAME(uint32_t, "UInt32")
SUPPORT_PLATFORM_TYPE_NAME(int64_t, "Int64")
SUPPORT_PLATFORM_TYPE_NAME(uint64_t, "UInt64")
SUPPORT_PLATFORM_TYPE_NAME(float, "Single")
SUPPORT_PLATFORM_TYPE_NAME(double, "Double")
SUPPORT_PLATFORM_TYPE_NAME(char16_t, "Char")
SUPPORT_PLATFORM_TYPE_NAME(std::string, "String")

#undef SUPPORT_PLATFORM_TYPE_NAME

}  // namespace Support
