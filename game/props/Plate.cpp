/*
 * Lets small objects ride on the plate by changing their parent. Entering the trigger parents a
 * fitting object to the plate and sets its landing action, which later decides between plate and
 * floor by height. Leaving the trigger while moving undoes both.
 */
#include "game/props/Plate.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/Character.hpp"
#include "game/FloorObject.hpp"
#include "game/ObjectBottom.hpp"

namespace {

// Objects at rest are ignored, so a plate moved against standing things does not pick them up or
// drop them.
bool MovingFreely(const GravityObject& g) { return g.m_IsDraggable || g.m_IsFalling; }

}  // namespace

bool Plate::CanFitInOnPlate(Engine::GameObject* obj) {
  if (!obj || obj->GetComponent<Character>()) return false;
  auto* view = obj->GetComponent<Engine::SpriteRenderer>();
  if (!view) view = obj->GetComponentInChildren<Engine::SpriteRenderer>();
  // An object without a sprite counts as 1 wide, which does not fit the default limit of 0.55.
  float size = 1;
  if (view) {
    Engine::Vector3 extents = view->bounds().extents();
    // Extents are half the size, hence the doubling: 0.25 gives 0.5 and fits below 0.55, while 0.3
    // gives 0.6 and does not.
    size = 2 * (m_CheckHeight ? extents.y : extents.x);
  }
  return size < m_MaxWidth;
}

Engine::Transform* Plate::FloorObject() {
  Engine::GameObject* floor = FloorObjectOf(m_CameraControll(), m_Floor(), transform()->position());
  return floor ? floor->transform() : nullptr;
}

void Plate::OnTriggerEnter2D(Engine::Collider2D* other) {
  if (!other) return;
  auto* food = other->GetComponent<GravityObject>();
  if (!food || food == this || !MovingFreely(*food) || !CanFitInOnPlate(other->gameObject())) return;
  food->transform()->SetParent(transform());
  Engine::Handle<Plate> self(this);
  Engine::Handle<GravityObject> carried(food);
  // Runs at landing, when either object may be gone, so both are held by handles.
  food->m_HitGroundDelegate = [self, carried] {
    Plate* plate = self.get();
    GravityObject* landed = carried.get();
    if (!plate || !landed) return;
    Engine::Vector3 at = landed->transform()->position();
    const auto* bottom = landed->GetComponent<ObjectBottom>();
    float bottomY = at.y + (bottom ? bottom->m_Center.y : 0);
    // Compares the plate's origin with the object's bottom: at y 1 with a bottom offset of -0.3
    // the bottom is 0.7, so a plate at 0.8 sends it to the floor. Equal heights count as on the
    // plate.
    if (plate->transform()->position().y > bottomY) {
      if (Engine::Transform* floor = plate->FloorObject()) landed->transform()->SetParent(floor);
    } else {
      landed->transform()->set_position({at.x, at.y, at.z - kFrontOffset});
    }
  };
}

void Plate::OnTriggerExit2D(Engine::Collider2D* other) {
  if (!other) return;
  auto* food = other->GetComponent<GravityObject>();
  // The parent test leaves alone objects that merely cross the trigger or have since been given
  // another parent.
  if (!food || food == this || !MovingFreely(*food) || food->transform()->parent() != transform()) return;
  if (Engine::Transform* floor = FloorObject()) food->transform()->SetParent(floor);
  // Otherwise a later landing elsewhere would still be judged against this plate.
  food->m_HitGroundDelegate = {};
}

void Plate::VisitFields(Engine::FieldVisitor& v) {
  GravityObject::VisitFields(v);
  v("m_MaxWidth", m_MaxWidth);
  v("m_CheckHeight", m_CheckHeight);
}
