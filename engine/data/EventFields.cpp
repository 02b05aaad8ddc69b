/*
 * Turns an event's persistent call, whose argument is an optional std::any, into a flat struct
 * with one member for each storable argument type and back again. On saving, From fills the struct
 * and VisitFields reports its members; on loading, VisitFields fills them and To rebuilds the
 * call. The kind alone tells which argument member counts, so a new argument type needs a member,
 * a visit line and a branch in both From and To.
 */
#include "engine/data/EventFields.hpp"

#include <any>

#include "engine/data/FieldVisitor.hpp"

namespace Engine {

void PersistentCallFields::VisitFields(FieldVisitor& v) {
  v("target", target);
  v("methodName", methodName);
  v("argumentKind", argumentKind);
  v("boolArgument", boolArgument);
  v("intArgument", intArgument);
  v("floatArgument", floatArgument);
  v("stringArgument", stringArgument);
  v("objectArgument", objectArgument);
}

PersistentCallFields StoredProxy<PersistentCall>::From(const PersistentCall& call) {
  PersistentCallFields fields;
  fields.target = call.target;
  fields.methodName = call.methodName;
  // An unset optional and an any that is set but holds nothing both end as kind None.
  if (!call.argument || !call.argument->has_value()) return fields;
  const std::any& argument = *call.argument;
  // any_cast on a pointer gives null unless the held type is exactly the one asked for. A double
  // therefore matches no branch and leaves the kind None, with target and method name kept.
  if (const auto* b = std::any_cast<bool>(&argument)) {
    fields.argumentKind = PersistentArgumentKind::Bool;
    fields.boolArgument = *b;
  } else if (const auto* i = std::any_cast<int32_t>(&argument)) {
    fields.argumentKind = PersistentArgumentKind::Int;
    fields.intArgument = *i;
  } else if (const auto* f = std::any_cast<float>(&argument)) {
    fields.argumentKind = PersistentArgumentKind::Float;
    fields.floatArgument = *f;
  } else if (const auto* s = std::any_cast<std::string>(&argument)) {
    fields.argumentKind = PersistentArgumentKind::String;
    fields.stringArgument = *s;
  } else if (const auto* o = std::any_cast<Handle<Object>>(&argument)) {
    fields.argumentKind = PersistentArgumentKind::Object;
    fields.objectArgument = *o;
  }
  return fields;
}

PersistentCall StoredProxy<PersistentCall>::To(const PersistentCallFields& fields) {
  // The argument stays nullopt for None. With kind Int, intArgument 7 and boolArgument true, the
  // call gets an int32_t 7 and the bool is ignored.
  PersistentCall call{fields.target, fields.methodName, std::nullopt};
  switch (fields.argumentKind) {
    case PersistentArgumentKind::None: break;
    case PersistentArgumentKind::Bool: call.argument = std::any(fields.boolArgument); break;
    case PersistentArgumentKind::Int: call.argument = std::any(fields.intArgument); break;
    case PersistentArgumentKind::Float: call.argument = std::any(fields.floatArgument); break;
    case PersistentArgumentKind::String: call.argument = std::any(fields.stringArgument); break;
    case PersistentArgumentKind::Object: call.argument = std::any(fields.objectArgument); break;
  }
  return call;
}

}  // namespace Engine
