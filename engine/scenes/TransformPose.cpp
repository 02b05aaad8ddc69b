/*
 * Copies the local position, rotation and scale out of a Transform and back, so that they can be
 * read and written as plain fields.
 */
#include "engine/scenes/TransformPose.hpp"

#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace Engine {

TransformPose TransformPose::Of(const Transform& transform) {
  return {transform.localPosition(), transform.localRotation(), transform.localScale()};
}

void TransformPose::ApplyTo(Transform& transform) const {
  transform.set_localPosition(localPosition);
  transform.set_localRotation(localRotation);
  transform.set_localScale(localScale);
}

// These names are the member names in saved files; changing one stops older files from matching.
void TransformPose::VisitFields(FieldVisitor& v) {
  v("localPosition", localPosition);
  v("localRotation", localRotation);
  v("localScale", localScale);
}

}  // namespace Engine
