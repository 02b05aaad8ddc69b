#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/data/FieldVisitor.hpp"

namespace Engine {

// One stored field: its stored name, its value, and its declared type as the inspector shows it.
struct FieldEntry {
  std::string name;
  FieldRef value;

  std::string declaredType() const { return value.type->name(); }
};

// Lists the fields the visit function reports, in order. The values point into the visited object.
class FieldEnumerator final : public FieldVisitor {
 public:
  void Visit(std::string_view name, FieldRef field) override;
  bool changesFields() const override { return false; }
  const std::vector<FieldEntry>& entries() const { return entries_; }

 private:
  std::vector<FieldEntry> entries_;
};

std::vector<FieldEntry> EnumerateFields(const std::function<void(FieldVisitor&)>& visit);

template <ListsFields T>
std::vector<FieldEntry> EnumerateFields(T& object) {
  return EnumerateFields([&object](FieldVisitor& v) { VisitStoredFields(object, v); });
}

}  // namespace Engine
