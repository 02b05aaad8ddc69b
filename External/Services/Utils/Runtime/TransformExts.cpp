/*
 * Wraps common transform, rigid body and game object operations as free functions taking handles.
 * Parent searches and DebugPath accept a missing start object, while the setters call straight
 * through the handle. Typed positions are unwrapped and passed on as plain vectors, and the 2D
 * setters fill in z from the transform before writing. Setters with a result return the value they
 * were given, not one read back from the object. No state is kept here; everything lives in the
 * engine objects.
 */
#include "External/Services/Utils/Runtime/TransformExts.hpp"

#include "External/Services/Utils/Runtime/FloatExts.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "packages/tweening/Tweens.hpp"

namespace TransformExts {

bool IsParentOf(const Engine::Handle<Engine::Transform>& child, const Engine::Handle<Engine::Transform>& parent) {
  const Engine::Transform* target = parent.get();
  // Tested first, because a missing parent would otherwise match nothing only after the whole
  // chain had been walked.
  if (target == nullptr) return false;
  for (const Engine::Transform* node = child.get(); node != nullptr; node = node->parent())
    if (node == target) return true;
  return false;
}

std::string DebugPath(const Engine::Handle<Engine::Transform>& transform, int32_t entryLimit) {
  const Engine::Transform* current = transform.get();
  if (current == nullptr) return "NULL";
  std::string path = current->name();
  // The limit is tested before current moves up, so the walk ends at the limit or past the root,
  // whichever comes first. For a chain A, B, C starting at C, a limit of 1 gives "B/C".
  for (int32_t added = 0; added < entryLimit && (current = current->parent()) != nullptr; ++added)
    path = current->name() + "/" + path;
  return path;
}

std::string DebugPathAndBoldLast(const Engine::Handle<Engine::Transform>& transform, int32_t entryLimit) {
  return DebugPath(transform, entryLimit);
}

LocalPosition3D SetLocalPosition(const Engine::Handle<Engine::Transform>& t, const LocalPosition3D& lp,
                                 std::string_view /*debugTag*/) {
  t->set_localPosition(lp.toVector());
  return lp;
}

Engine::Vector3 SetLocalPosition(const Engine::Handle<Engine::Transform>& t, Engine::Vector3 lp,
                                 std::string_view /*debugTag*/) {
  t->set_localPosition(lp);
  return lp;
}

LocalPosition2D SetLocalPosition(const Engine::Handle<Engine::Transform>& t, const LocalPosition2D& lp,
                                 std::string_view debugTag) {
  // Goes through the 2D setter, unlike the 3D overloads, because a LocalPosition2D has no z to
  // write.
  SetLocalPosition2D(t, lp.toVector(), debugTag);
  return lp;
}

Engine::Vector2 SetLocalPosition2D(const Engine::Handle<Engine::Transform>& t, Engine::Vector2 lp,
                                   std::string_view /*debugTag*/) {
  // The whole vector is written at once, so z has to be read back from the transform; a 0 here
  // would flatten its depth.
  t->set_localPosition({lp.x, lp.y, t->localPosition().z});
  return lp;
}

Engine::Vector2 SetLocalPosition2D(const Engine::Handle<Engine::Transform>& t, const LocalPosition2D& lp,
                                   std::string_view debugTag) {
  return SetLocalPosition2D(t, lp.toVector(), debugTag);
}

Engine::Vector3 SetWorldPosition(const Engine::Handle<Engine::Transform>& t, const WorldPosition3D& wp,
                                 std::string_view debugTag) {
  return SetWorldPosition(t, wp.toVector(), debugTag);
}

Engine::Vector3 SetWorldPosition(const Engine::Handle<Engine::Transform>& t, Engine::Vector3 wp,
                                 std::string_view /*debugTag*/) {
  t->set_position(wp);
  return wp;
}

Engine::Vector2 SetWorldPosition2D(const Engine::Handle<Engine::Transform>& t, Engine::Vector2 wp,
                                   std::string_view /*debugTag*/) {
  // Here z comes from the world position, not the local one, to match the space being written.
  t->set_position({wp.x, wp.y, t->position().z});
  return wp;
}

Engine::Vector2 SetWorldPosition2D(const Engine::Handle<Engine::Rigidbody2D>& rb, Engine::Vector2 wp) {
  // Moves the physics body instead of its transform, so z is not involved.
  rb->set_position(wp);
  return wp;
}

Engine::Vector3 SetWorldPosition3D(const Engine::Handle<Engine::Rigidbody2D>& rb, Engine::Vector3 wp,
                                   std::string_view /*debugTag*/) {
  Engine::Transform* transform = rb->transform();
  // Read before the body is moved, so the comparison below uses the depth from before this call.
  const float z = transform->position().z;
  rb->set_position({wp.x, wp.y});
  // With a current z of 5, a wp.z of 5.00001 writes only the body, while 6 also writes the
  // transform. A 2D body has no z of its own, so a new depth can only be set through the
  // transform.
  if (!FloatExts::Approx(wp.z, z, 0.0001f)) transform->set_position(wp);
  return wp;
}

void SetX(const Engine::Handle<Engine::Transform>& transform, float newX, std::string_view /*debugTag*/) {
  // The position is a world-space copy; the other two coordinates are written back as read. SetY
  // and SetZ work the same way.
  Engine::Vector3 p = transform->position();
  transform->set_position({newX, p.y, p.z});
}

void SetY(const Engine::Handle<Engine::Transform>& transform, float newY, std::string_view /*debugTag*/) {
  Engine::Vector3 p = transform->position();
  transform->set_position({p.x, newY, p.z});
}

void SetZ(const Engine::Handle<Engine::Transform>& transform, float newZ, std::string_view /*debugTag*/) {
  Engine::Vector3 p = transform->position();
  transform->set_position({p.x, p.y, newZ});
}

void SetLocalScale(const Engine::Handle<Engine::Transform>& transform, Engine::Vector3 targetLocalScale) {
  transform->set_localScale(targetLocalScale);
}

void SetLossyScale(const Engine::Handle<Engine::Transform>& transform, Engine::Vector3 targetLossyScale) {
  Engine::Transform* parent = transform->parent();
  // A root has no parent scale to divide out, so its local scale is its world scale.
  if (parent == nullptr) {
    transform->set_localScale(targetLossyScale);
    return;
  }
  const Engine::Vector3 p = parent->lossyScale();
  // Guards against division by zero on a flattened axis. For a target of (2, 2, 2) under a parent
  // scale of (4, 0.5, 0), the local scale becomes (0.5, 4, 2).
  auto divisor = [](float component) { return component == 0 ? 1.0f : component; };
  transform->set_localScale({targetLossyScale.x / divisor(p.x), targetLossyScale.y / divisor(p.y),
                             targetLossyScale.z / divisor(p.z)});
}

Engine::Vector3 GetScaleForXFlipping(const Engine::Handle<Engine::Transform>& tr) {
  // Reads the world scale, so a mirrored parent counts too; an x of exactly 0 gives 1.
  return {tr->lossyScale().x < 0 ? -1.0f : 1.0f, 1, 1};
}

void SetLocalEulerAngles(const Engine::Handle<Engine::Transform>& t, Engine::Vector3 lr) { t->set_localEulerAngles(lr); }

void SetLocalEulerAnglesZ(const Engine::Handle<Engine::Transform>& t, float rot) { t->set_localEulerAngles({0, 0, rot}); }

Engine::Quaternion SetLocalRotation(const Engine::Handle<Engine::Transform>& t, Engine::Quaternion rot) {
  t->set_localRotation(rot);
  return rot;
}

void SetLocalRotationToIdentity(const Engine::Handle<Engine::Transform>& t) {
  t->set_localRotation(Engine::Quaternion::identity);
}

void SetWorldRotationToIdentity(const Engine::Handle<Engine::Transform>& t) {
  t->set_rotation(Engine::Quaternion::identity);
}

void SetWorldRotation(const Engine::Handle<Engine::Transform>& t, Engine::Quaternion q) { t->set_rotation(q); }

void SetWorldRotation(const Engine::Handle<Engine::Transform>& t, Engine::Vector3 r) { t->set_eulerAngles(r); }

void RotateAdvanced(const Engine::Handle<Engine::Transform>& t, float x, float y, float z) {
  t->Rotate(x, y, z, Engine::Space::Self);
}

void RotateAroundAdvanced(const Engine::Handle<Engine::Transform>& t, Engine::Vector3 point, Engine::Vector3 axis,
                          float angle) {
  t->RotateAround(point, axis, angle);
}

std::shared_ptr<Tweening::Tween> TweenLocalRotateAdvanced(const Engine::Handle<Engine::Transform>& t,
                                                          Engine::Vector3 endValue, float duration) {
  return Tweening::LocalRotate(*t, endValue, duration, Tweening::RotateMode::Fast);
}

Engine::Vector3 InverseTransformPointNoRotationOrScale(const Engine::Handle<Engine::Transform>& t,
                                                       Engine::Vector3 worldPoint) {
  // Only the offset is removed: with t at (3, 2, 0), the point (5, 2, 0) gives (2, 0, 0) however t
  // is turned or scaled.
  return worldPoint - t->position();
}

void SetParentAdvanced(const Engine::Handle<Engine::Transform>& t, const Engine::Handle<Engine::Transform>& parent,
                       bool keepLocalScale, bool keepLocalRotation, bool worldPositionStays) {
  // Both values are saved before SetParent, because keeping the world placement can rewrite them.
  // Restoring them afterwards may therefore change the world rotation or scale even when
  // worldPositionStays is true.
  const Engine::Vector3 localScale = t->localScale();
  const Engine::Quaternion localRotation = t->localRotation();
  t->SetParent(parent.get(), worldPositionStays);
  if (keepLocalRotation) t->set_localRotation(localRotation);
  if (keepLocalScale) t->set_localScale(localScale);
}

int32_t SetLayer(const Engine::Handle<Engine::Transform>& transform, int32_t layer) {
  transform->gameObject()->set_layer(layer);
  return layer;
}

int32_t SetLayer(const Engine::Handle<Engine::GameObject>& go, int32_t layer) {
  go->set_layer(layer);
  return layer;
}

void SetLayerRecursively(const Engine::Handle<Engine::Transform>& transform, int32_t layer) {
  transform->gameObject()->set_layer(layer);
  // Recurses one level per generation and ends at nodes without children. Each child sets its own
  // layer at the start of its call, so the loop only has to visit direct children.
  for (int32_t i = 0; i < transform->childCount(); ++i) SetLayerRecursively(transform->GetChild(i), layer);
}

// Sets the object's own active flag, with no check of its present value.
void SetActiveAdvanced(const Engine::Handle<Engine::GameObject>& go, bool active) { go->SetActive(active); }

}  // namespace TransformExts

