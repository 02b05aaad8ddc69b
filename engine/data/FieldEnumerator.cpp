/*
 * Collects the fields a visit function reports, copying each name but only referring to each value
 * in place.
 */
#include "engine/data/FieldEnumerator.hpp"

namespace Engine {

void FieldEnumerator::Visit(std::string_view name, FieldRef field) {
  entries_.push_back(FieldEntry{std::string(name), field});
}

std::vector<FieldEntry> EnumerateFields(const std::function<void(FieldVisitor&)>& visit) {
  FieldEnumerator enumerator;
  visit(enumerator);
  return enumerator.entries();
}

}  // namespace Engine
