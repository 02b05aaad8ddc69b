/*
 * Start installs a landing callback on the object's GravityObject that sets a world pose, and the
 * next touch puts back the recorded local one; without a GravityObject the landing turn does not
 * happen.
 */
#include "game/RotateOnGround.hpp"

#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "game/GravityObject.hpp"

void RotateOnGround::Start() {
  OrderedObject::Start();
  if (m_RotateBack) m_InitRotation = transform()->localEulerAngles();
  if (auto* gravity = GetComponent<GravityObject>()) {
    // The delegate is kept by another component, so it holds a handle and does nothing once this
    // object is gone.
    Engine::Handle<RotateOnGround> self(this);
    gravity->m_HitGroundDelegate = [self] {
      if (self) self->Rotate();
    };
  }
}

void RotateOnGround::Rotate() { transform()->set_eulerAngles(m_Rotation); }

void RotateOnGround::RotateBack() {
  if (m_RotateBack) transform()->set_localEulerAngles(m_InitRotation);
}

void RotateOnGround::ActionDown(Engine::Vector3 mousePosition) {
  InteractableObject::ActionDown(mousePosition);
  RotateBack();
}

void RotateOnGround::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_InitRotation", m_InitRotation);
  v("m_RotateBack", m_RotateBack);
  v("m_Rotation", m_Rotation);
}
