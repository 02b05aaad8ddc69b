#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// Where a field sits inside the data being read: a chain of names and list indices kept on the
// reader's stack, so descending costs nothing and the text is built only when a warning names it.
struct FieldPath {
  static constexpr size_t kNoIndex = static_cast<size_t>(-1);

  const FieldPath* parent = nullptr;
  std::string_view name;    // a member name, or the whole prefix at the root
  size_t index = kNoIndex;  // set for a list element, whose name is empty
  int32_t depth = 0;        // levels below the root

  FieldPath Member(std::string_view member) const { return {this, member, kNoIndex, depth + 1}; }
  FieldPath Element(size_t element) const { return {this, {}, element, depth + 1}; }
  // "Door.Mover.steps[2].target".
  std::string ToString() const;
};

}  // namespace Engine
