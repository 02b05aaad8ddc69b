/*
 * Gives each supported type one equality and one 32-bit hash through specialisations of DefaultEq
 * and DefaultHash picked at compile time, and wraps the pair as a virtual comparer for callers
 * that choose at run time. Optionals, pairs and tuples recurse into the rules of their parts;
 * pairs and tuples fold the part hashes through RecordHash. The two templates have to stay in
 * step: values that DefaultEq calls equal must hash alike, or hashed lookups miss them.
 */
#pragma once
#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "support/Utf16.hpp"

namespace Support {

// The type's default equality and hash, as the platform defines them. A type without a rule is a
// compile error (std::vector on purpose: hold it by shared_ptr for identity or wrap it for content).
template <class T>
struct DefaultEq;
template <class T>
struct DefaultHash;

// Checked separately from HasHashMember, so a class held by value with Equals but no GetHashCode
// can be compared, while hashing it does not compile.
template <class T>
concept HasEqualsMember = requires(const T& a, const T& b) {
  { a.Equals(b) } -> std::convertible_to<bool>;
};
template <class T>
concept HasHashMember = requires(const T& a) {
  { a.GetHashCode() } -> std::convertible_to<int32_t>;
};

// Folds the upper half of the address into the lower one, so addresses that differ only above bit
// 31 still hash apart: 0x100000010 gives 0x10 ^ 0x1 = 0x11.
inline int32_t IdentityHash(const void* p) {
  auto bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p));
  return static_cast<int32_t>(static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32));
}

// Keys that mix static types compare the most derived object's address.
template <class T>
const void* IdentityOf(const std::shared_ptr<T>& p) {
  // dynamic_cast to const void* yields the start of the complete object, so pointers to different
  // bases of one object agree. It compiles only for polymorphic types, hence the branch.
  if constexpr (std::is_polymorphic_v<T>)
    return p ? dynamic_cast<const void*>(p.get()) : nullptr;
  else
    return p.get();
}

template <class T>
  requires HasEqualsMember<T>
struct DefaultEq<T> {
  static bool Equals(const T& a, const T& b) { return a.Equals(b); }
};
template <class T>
  requires HasHashMember<T>
struct DefaultHash<T> {
  static int32_t Hash(const T& v) { return static_cast<int32_t>(v.GetHashCode()); }
};

template <class T>
  requires std::integral<T> || std::is_enum_v<T>
struct DefaultEq<T> {
  static bool Equals(T a, T b) { return a == b; }
};
template <class T>
  requires std::integral<T> || std::is_enum_v<T>
struct DefaultHash<T> {
  static int32_t Hash(T v) {
    // An enum hashes as its underlying integer, so a 64-bit enum takes the folding branch below.
    if constexpr (std::is_enum_v<T>) {
      return DefaultHash<std::underlying_type_t<T>>::Hash(static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::same_as<T, bool>) {
      return v ? 1 : 0;
    } else if constexpr (std::same_as<T, char16_t>) {
      auto u = static_cast<uint32_t>(v);
      // Repeats the code unit in both halves: u'A' (0x41) becomes 0x00410041.
      return static_cast<int32_t>(u | (u << 16));
    } else if constexpr (sizeof(T) == 8) {
      auto u = static_cast<uint64_t>(v);
      // XOR of the two halves. Small non-negative values keep their own value, but -1 gives
      // 0xFFFFFFFF ^ 0xFFFFFFFF = 0 and so collides with 0.
      return static_cast<int32_t>(static_cast<uint32_t>(u) ^ static_cast<uint32_t>(u >> 32));
    } else {
      return static_cast<int32_t>(v);
    }
  }
};

template <std::floating_point T>
struct DefaultEq<T> {
  // NaN equals NaN here, unlike with plain ==, so a NaN key can be found again. The == part also
  // makes 0.0 and -0.0 equal.
  static bool Equals(T a, T b) { return a == b || (std::isnan(a) && std::isnan(b)); }
};
template <>
struct DefaultHash<float> {
  static int32_t Hash(float v) {
    // -0.0 equals 0.0 but has another bit pattern, so both must be forced to one hash.
    if (v == 0) return 0;
    // NaNs come in many bit patterns that Equals treats as one value, so they share one constant.
    // It is also the bit pattern of positive infinity, which is only a collision.
    if (std::isnan(v)) return 0x7F800000;
    return std::bit_cast<int32_t>(v);
  }
};
template <>
struct DefaultHash<double> {
  static int32_t Hash(double v) {
    // Zeros and NaNs are unified for the same reason as in the float version before the halves are
    // folded: 1.0 is 0x3FF0000000000000 and hashes to 0x3FF00000.
    uint64_t bits = v == 0 ? 0 : std::isnan(v) ? 0x7FF0000000000000ull : std::bit_cast<uint64_t>(v);
    return static_cast<int32_t>(static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32));
  }
};

template <>
struct DefaultEq<std::string> {
  // Exact byte comparison, with no case folding, culture or Unicode normalisation.
  static bool Equals(const std::string& a, const std::string& b) { return a == b; }
};
template <>
struct DefaultHash<std::string> {
  static int32_t Hash(const std::string& v) { return Utf16::DeterministicHashCode(v); }
};

template <class T>
struct DefaultEq<std::optional<T>> {
  static bool Equals(const std::optional<T>& a, const std::optional<T>& b) {
    // With at least one side empty the answer is true only if both are; past this line both can be
    // dereferenced.
    if (!a || !b) return !a && !b;
    return DefaultEq<T>::Equals(*a, *b);
  }
};
template <class T>
struct DefaultHash<std::optional<T>> {
  // An empty optional hashes like one holding the integer 0; Equals still tells them apart.
  static int32_t Hash(const std::optional<T>& v) { return v ? DefaultHash<T>::Hash(*v) : 0; }
};

// References: both empty are equal; otherwise the class's own equality when it declares one, identity when not.
template <class T>
struct DefaultEq<std::shared_ptr<T>> {
  static bool Equals(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
    if (!a || !b) return !a && !b;
    // Decided on the static type T. An Equals declared only in a derived class is not seen, and an
    // override takes effect only when T's Equals is virtual.
    if constexpr (HasEqualsMember<T>)
      return a->Equals(*b);
    else
      return a.get() == b.get();
  }
};
template <class T>
struct DefaultHash<std::shared_ptr<T>> {
  static int32_t Hash(const std::shared_ptr<T>& v) {
    if (!v) return 0;
    if constexpr (HasHashMember<T>)
      return static_cast<int32_t>(v->GetHashCode());
    else
      return IdentityHash(IdentityOf(v));
  }
};

// The generated record hash: h = 6749 ^ H(f1), then h = h * 397 ^ H(fi), wrapping on 32 bits.
template <class First, class... Rest>
int32_t RecordHash(const First& first, const Rest&... rest) {
  // Unsigned arithmetic makes the wrap-around well defined. The fold runs left to right, so order
  // counts: for int32 fields (1, 2), h = 6749 ^ 1 = 6748, then 6748 * 397 ^ 2 = 2678958, while (2,
  // 1) gives 2680146.
  uint32_t h = 6749u ^ static_cast<uint32_t>(DefaultHash<First>::Hash(first));
  ((h = (h * 397u) ^ static_cast<uint32_t>(DefaultHash<Rest>::Hash(rest))), ...);
  return static_cast<int32_t>(h);
}

template <class A, class B>
struct DefaultEq<std::pair<A, B>> {
  static bool Equals(const std::pair<A, B>& a, const std::pair<A, B>& b) {
    return DefaultEq<A>::Equals(a.first, b.first) && DefaultEq<B>::Equals(a.second, b.second);
  }
};
template <class A, class B>
struct DefaultHash<std::pair<A, B>> {
  static int32_t Hash(const std::pair<A, B>& v) { return RecordHash(v.first, v.second); }
};

template <class... Ts>
struct DefaultEq<std::tuple<Ts...>> {
  static bool Equals(const std::tuple<Ts...>& a, const std::tuple<Ts...>& b) {
    // The index sequence pairs up elements by position, and the && fold stops at the first unequal
    // pair. An empty tuple compares equal; it has no hash, because RecordHash needs a first field.
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
      return (DefaultEq<Ts>::Equals(std::get<I>(a), std::get<I>(b)) && ...);
    }(std::index_sequence_for<Ts...>{});
  }
};
template <class... Ts>
  requires(sizeof...(Ts) > 0)
struct DefaultHash<std::tuple<Ts...>> {
  static int32_t Hash(const std::tuple<Ts...>& v) {
    return std::apply([](const auto&... items) { return RecordHash(items...); }, v);
  }
};

template <class T>
struct DefaultEq<std::vector<T>> {
  // The condition depends on T, so it fires only when this specialisation is instantiated, not
  // when the header is included.
  static_assert(sizeof(T) == 0, "std::vector has no default equality: hold it by shared_ptr or wrap it");
};

// The platform's seeded hash combination. Deterministic; its numbers are not part of any contract.
template <class... Ts>
int32_t HashCombine(const Ts&... values) {
  // The number of values goes into the seed, so the same leading values start from a different
  // state when more follow.
  uint32_t h = 0x165667B1u + 0x9E3779B9u * static_cast<uint32_t>(sizeof...(Ts));
  auto mix = [&h](uint32_t v) {
    h += v * 0xC2B2AE3Du;
    h = std::rotl(h, 17) * 0x27D4EB2Fu;
  };
  (mix(static_cast<uint32_t>(DefaultHash<Ts>::Hash(values))), ...);
  // Final mixing, which carries high bits down into the low ones. Each step is reversible
  // (xor-shift, or multiplication by an odd number), so no two states merge here.
  h ^= h >> 15;
  h *= 0x85EBCA77u;
  h ^= h >> 13;
  h *= 0xC2B2AE3Du;
  h ^= h >> 16;
  return static_cast<int32_t>(h);
}

template <class T>
bool Equal(const T& a, const T& b) {
  return DefaultEq<T>::Equals(a, b);
}
template <class T>
int32_t Hash(const T& v) {
  return DefaultHash<T>::Hash(v);
}

// A comparer argument; an empty pointer means EqualityComparer<T>::Default.
template <class T>
class IEqualityComparer {
 public:
  virtual ~IEqualityComparer() = default;
  virtual bool Equals(const T& a, const T& b) const = 0;
  // An implementation must return the same hash for any two values its Equals accepts.
  virtual int32_t GetHashCode(const T& v) const = 0;
};

template <class T>
class DefaultEqualityComparer final : public IEqualityComparer<T> {
 public:
  bool Equals(const T& a, const T& b) const override { return DefaultEq<T>::Equals(a, b); }
  int32_t GetHashCode(const T& v) const override { return DefaultHash<T>::Hash(v); }
};

template <class T>
struct EqualityComparer {
  static const std::shared_ptr<const IEqualityComparer<T>>& Default() {
    // Built on first use and then shared by all callers for this T; the language makes the
    // initialisation of a local static thread-safe.
    static const std::shared_ptr<const IEqualityComparer<T>> instance =
        std::make_shared<const DefaultEqualityComparer<T>>();
    return instance;
  }
  // Resolves a comparer argument.
  static const IEqualityComparer<T>& Or(const std::shared_ptr<const IEqualityComparer<T>>& comparer) {
    // The result is borrowed: a supplied comparer must stay owned by some shared_ptr while the
    // reference is in use.
    return comparer ? *comparer : *Default();
  }
};

}  // namespace Support
