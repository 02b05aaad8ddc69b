/*
 * Both tables are plain vectors searched from the front by exact name, so lookup time grows with
 * the number of entries.
 */
#include "engine/core/MessageTable.hpp"

namespace Engine {

namespace {
template <class Entries>
auto* FindIn(const Entries& entries, std::string_view name) {
  for (const auto& [key, value] : entries)
    if (key == name) return &value;
  // The cast gives both returns one pointer type; front() is not evaluated inside decltype, so an
  // empty table is fine.
  return static_cast<decltype(&entries.front().second)>(nullptr);
}
template <class Entries, class Value>
void PutIn(Entries& entries, std::string name, Value value) {
  for (auto& [key, existing] : entries)
    if (key == name) {
      existing = std::move(value);
      return;
    }
  entries.emplace_back(std::move(name), std::move(value));
}
}  // namespace

// The pointer lasts until the table changes, as a new entry may move the others.
const MessageTable::Method* MessageTable::Find(std::string_view name) const { return FindIn(methods_, name); }

const MessageTable::RoutineMethod* MessageTable::FindRoutine(std::string_view name) const {
  return FindIn(routines_, name);
}

void MessageTable::Put(std::string name, Method method) { PutIn(methods_, std::move(name), std::move(method)); }

void MessageTable::PutRoutine(std::string name, RoutineMethod method) {
  PutIn(routines_, std::move(name), std::move(method));
}

}  // namespace Engine
