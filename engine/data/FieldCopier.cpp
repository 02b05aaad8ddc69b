/*
 * Copies stored fields between two objects by listing the source's fields first and then visiting
 * the target, which is filled as it reports each field. Visit pairs the fields by name and Copy
 * acts on their kind, going back through CopyFields for nested structs and polymorphic objects.
 * The listed entries point into the source object, so it must stay alive and keep its lists at
 * their size until the copy ends.
 */
#include "engine/data/FieldCopier.hpp"

#include "engine/console/Console.hpp"
#include "support/Format.hpp"

namespace Engine {

// Only a reference to the remap is kept, so the caller's function must outlive the copier.
FieldCopier::FieldCopier(std::vector<FieldEntry> source, const ObjectRemap& remap)
    : source_(std::move(source)), remap_(remap) {}

void FieldCopier::Visit(std::string_view name, FieldRef field) {
  if (const FieldEntry* source = SourceField(name)) Copy(field, source->value);
}

// Both sides list the same fields in the same order, so the next one is the match; the search by
// name only serves objects whose listing differs.
const FieldEntry* FieldCopier::SourceField(std::string_view name) {
  // The position moves on only when it matches. For source a, b and target a, x, b, the unknown x
  // leaves it at b, so b still matches directly.
  if (next_ < source_.size() && source_[next_].name == name) return &source_[next_++];
  for (const FieldEntry& entry : source_)
    if (entry.name == name) return &entry;
  return nullptr;
}

void FieldCopier::Copy(FieldRef target, FieldRef source) {
  // Descriptors are shared statics, so equal addresses mean the same type and mode. The casts
  // below rely on this for the source value; on a mismatch the target keeps its value.
  if (target.type != source.type) return;
  switch (target.kind()) {
    case FieldKind::Struct: {
      const auto& type = static_cast<const StructFieldType&>(*target.type);
      // Both sides are opened in one call because a struct stored through a proxy has to write its
      // target back after the fields are copied.
      type.VisitBoth(target.value, source.value,
                     [this](const auto& visitTarget, const auto& visitSource) {
                       CopyFields(visitTarget, visitSource, remap_);
                     });
      return;
    }
    case FieldKind::List: {
      const auto& type = static_cast<const ListFieldType&>(*target.type);
      size_t size = type.Size(source.value);
      // Emptying the list first makes each element new, so nothing of an old element remains in
      // members that are not stored. Target and source must be different lists.
      type.Resize(target.value, 0);
      type.Resize(target.value, size);
      for (size_t i = 0; i < size; ++i)
        Copy(FieldRef{&type.element(), type.Element(target.value, i)},
             FieldRef{&type.element(), type.Element(source.value, i)});
      return;
    }
    case FieldKind::Optional: {
      const auto& type = static_cast<const OptionalFieldType&>(*target.type);
      if (!type.HasValue(source.value)) return type.Reset(target.value);
      // Emplace keeps a value that is already there. The reset makes it create a new one, so an
      // object the target shared through a pointer is not written to.
      type.Reset(target.value);
      return Copy(FieldRef{&type.element(), type.Emplace(target.value)},
                  FieldRef{&type.element(), type.Emplace(source.value)});
    }
    case FieldKind::Polymorphic: return CopyPolymorphic(target, source);
    case FieldKind::Reference: {
      const auto& type = static_cast<const ReferenceFieldType&>(*target.type);
      Object* object = type.Get(source.value);
      // A null reference is set as null without calling the remap.
      type.Set(target.value, remap_ && object ? remap_(object) : object);
      return;
    }
    default: target.type->Assign(target.value, source.value);
  }
}

void FieldCopier::CopyPolymorphic(FieldRef target, FieldRef source) {
  const auto& type = static_cast<const PolymorphicFieldType&>(*target.type);
  if (type.IsNull(source.value)) return type.Reset(target.value);
  std::string typeName = type.RuntimeTypeName(source.value);
  // The new object has the source's runtime type, not the declared one, so the fields of both
  // sides line up below.
  if (!type.Create(target.value, typeName)) {
    Console::Error(Support::Format("A {0} field holds an object of a type that is not registered for storing; "
                                   "the copy holds null.",
                                   type.name()));
    return type.Reset(target.value);
  }
  CopyFields([&](FieldVisitor& v) { type.VisitFields(target.value, v); },
             [&](FieldVisitor& v) { type.VisitFields(source.value, v); }, remap_);
}

void CopyFields(const std::function<void(FieldVisitor&)>& visitTarget,
                const std::function<void(FieldVisitor&)>& visitSource, const ObjectRemap& remap) {
  FieldCopier copier(EnumerateFields(visitSource), remap);
  visitTarget(copier);
}

}  // namespace Engine
