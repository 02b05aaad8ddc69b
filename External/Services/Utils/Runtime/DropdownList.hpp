#pragma once
#include <string>
#include <vector>

namespace Exts {

// Addition: the authoring tools' dropdown list, an ordered list of (display text, value) items.
template <class B>
struct DropdownItem {
  std::string text;
  B value;
};
template <class B>
using DropdownList = std::vector<DropdownItem<B>>;

}  // namespace Exts
