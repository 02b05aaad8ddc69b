#pragma once
#include <algorithm>
#include <type_traits>
#include <vector>

#include "support/EnumTraits.hpp"

namespace Exts {

// The values of an enumeration.
template <Support::DescribedEnum E>
struct EnumUtils {
  // Every declared member, ascending by value compared as unsigned numbers (so negative values come
  // last); made on first use and never changed.
  static const std::vector<E>& values() {
    static const std::vector<E> all = Make();
    return all;
  }

 private:
  static std::vector<E> Make() {
    std::vector<E> list;
    for (const auto& member : Support::EnumTraits<E>::members) list.push_back(member.first);
    using Unsigned = std::make_unsigned_t<std::underlying_type_t<E>>;
    std::ranges::stable_sort(list, {}, [](E e) { return static_cast<Unsigned>(e); });
    return list;
  }
};

}  // namespace Exts
