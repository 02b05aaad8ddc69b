/*
 * Finds a string's index by linear scan and instantiates the toggle base for strings.
 */
#include "External/Services/Utils/Runtime/Ui/StateToggleString.hpp"

template class StateToggleBase<std::string>;

int32_t StateToggleString::SerializedIndex(const std::string& e) const {
  for (size_t i = 0; i < _variants.size(); ++i)
    if (_variants[i] == e) return static_cast<int32_t>(i);
  return -1;
}
