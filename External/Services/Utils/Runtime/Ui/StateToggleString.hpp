#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Ui/StateToggleBase.hpp"

extern template class StateToggleBase<std::string>;

// A toggle over the strings of _variants; a string's index is the position of its first entry, −1
// for a string that is not listed (its elements then fail with an out-of-range error).
class StateToggleString : public StateToggleBase<std::string> {
 public:
  std::vector<std::string> values() const override { return _variants; }
  std::string DisplayName(const std::string& e) const override { return e; }
  int32_t SerializedIndex(const std::string& e) const override;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    StateToggleBaseUntyped::VisitFields(self, v);
    v("_variants", self._variants);
  }

  // Stored: the states, in display order.
  std::vector<std::string> _variants;
};
