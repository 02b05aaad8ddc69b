#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Ui/StateToggleBase.hpp"

extern template class StateToggleBase<bool>;

// A toggle over true ("Yes", index 1) and false ("No", index 0), listed in that order.
class StateToggleBool : public StateToggleBase<bool> {
 public:
  std::vector<bool> values() const override;
  std::string DisplayName(const bool& e) const override;
  int32_t SerializedIndex(const bool& e) const override;
};
