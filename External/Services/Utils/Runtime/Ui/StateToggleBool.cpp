/*
 * Instantiates the bool toggle here and gives its states; an element's stored value follows
 * SerializedIndex, not the position in values().
 */
#include "External/Services/Utils/Runtime/Ui/StateToggleBool.hpp"

template class StateToggleBase<bool>;

std::vector<bool> StateToggleBool::values() const { return {true, false}; }

std::string StateToggleBool::DisplayName(const bool& e) const { return e ? "Yes" : "No"; }

int32_t StateToggleBool::SerializedIndex(const bool& e) const { return e ? 1 : 0; }
