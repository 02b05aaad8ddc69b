/*
 * Decides at landing whether the base rotation applies, by probing which layer lies under the
 * object.
 */
#include "game/props/RotateOnGroundHockey.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "game/GravityObject.hpp"
#include "game/ObjectBottom.hpp"

void RotateOnGroundHockey::Rotate() {
  auto* gravity = GetComponent<GravityObject>();
  ObjectBottom* bottom = m_Bottom();
  Engine::Vector3 from = bottom ? bottom->GetPointByIndex(1) : transform()->position();
  // Without a gravity object the default raycast layers stand in for its mask.
  int32_t ground = gravity ? static_cast<int32_t>(gravity->m_Mask) : Engine::Physics2D::DefaultRaycastLayers;
  Engine::RaycastHit2D hit = Engine::Physics2D::Raycast({from.x, from.y}, {0, -1}, kProbeLength, ground);
  if (!hit) return;
  int32_t layer = hit.collider()->gameObject()->layer();
  // The layer number becomes a bit: layer 8 gives 256, so a mask holding 256 skips the rotation.
  // With the default mask of 0 every ground found rotates.
  if ((static_cast<int32_t>(m_LayerMask) & (1 << layer)) == 0) RotateOnGround::Rotate();
}

void RotateOnGroundHockey::VisitFields(Engine::FieldVisitor& v) {
  RotateOnGround::VisitFields(v);
  v("m_LayerMask", m_LayerMask);
}
