/*
 * Visits the base behaviour's fields first, then the note under the key "_comment".
 */
#include "External/Services/Utils/Runtime/CommentComponent.hpp"

#include "engine/data/FieldVisitor.hpp"

void CommentComponent::VisitFields(Engine::FieldVisitor& v) {
  Engine::Behaviour::VisitFields(v);
  v.Field("_comment", _comment);
}
