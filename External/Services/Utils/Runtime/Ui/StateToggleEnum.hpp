#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "External/Services/Utils/Runtime/Ui/StateToggleBase.hpp"
#include "support/EnumTraits.hpp"

// A toggle over the members of an enumeration, listed ascending by value and kept by the elements
// under their integer values (so the indexes may have gaps).
template <Support::DescribedEnum E>
class StateToggleEnum : public StateToggleBase<E> {
 public:
  std::vector<E> values() const override { return Members(); }
  std::string DisplayName(const E& e) const override { return Support::EnumName(e); }
  int32_t SerializedIndex(const E& e) const override { return static_cast<int32_t>(e); }

 private:
  static const std::vector<E>& Members() {
    static const std::vector<E> members = [] {
      std::vector<E> sorted;
      for (const auto& [member, name] : Support::EnumTraits<E>::members) sorted.push_back(member);
      std::stable_sort(sorted.begin(), sorted.end(), [](E a, E b) {
        return static_cast<std::underlying_type_t<E>>(a) < static_cast<std::underlying_type_t<E>>(b);
      });
      return sorted;
    }();
    return members;
  }
};
