#pragma once
#include <functional>
#include <vector>

#include "engine/data/FieldEnumerator.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace Engine {

// The counterpart of an object inside a copied tree; objects outside the tree map to themselves.
using ObjectRemap = std::function<Object*(Object*)>;

// Copies the source's stored fields into the target's fields of the same name and type: values are
// assigned, lists, optionals and nested structs are copied element by element, owned polymorphic
// objects are deep-copied, and handles go through the remap (no remap keeps them as they are).
// Members that are not stored are left alone.
class FieldCopier final : public FieldVisitor {
 public:
  FieldCopier(std::vector<FieldEntry> source, const ObjectRemap& remap);

  void Visit(std::string_view name, FieldRef field) override;
  void Copy(FieldRef target, FieldRef source);

 private:
  const FieldEntry* SourceField(std::string_view name);
  void CopyPolymorphic(FieldRef target, FieldRef source);

  std::vector<FieldEntry> source_;
  size_t next_ = 0;
  const ObjectRemap& remap_;
};

void CopyFields(const std::function<void(FieldVisitor&)>& visitTarget,
                const std::function<void(FieldVisitor&)>& visitSource, const ObjectRemap& remap = {});

template <ListsFields T>
void CopyFields(T& target, T& source, const ObjectRemap& remap = {}) {
  CopyFields([&target](FieldVisitor& v) { VisitStoredFields(target, v); },
             [&source](FieldVisitor& v) { VisitStoredFields(source, v); }, remap);
}

}  // namespace Engine
