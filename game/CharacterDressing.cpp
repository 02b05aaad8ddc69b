// The dressing of a character: garments put on, pushed out, and the chest logo.
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/App.hpp"
#include "game/CameraControll.hpp"
#include "game/Character.hpp"
#include "game/ClothesManager.hpp"
#include "game/ClothesSnapper.hpp"
#include "game/FloorObject.hpp"
#include "packages/propertytween/TweenPosition.hpp"

namespace {

constexpr float kTweenDownSeconds = 0.2f;
// Above the bottom edge of the floor, where a garment pushed out by a character below it lands.
constexpr float kFloorEdgeRise = 0.2f;
// Subtracted from the feet's z, so that the garment lands in front of the character.
constexpr float kInFront = 0.1f;
const Engine::Vector3 kWornPosition(0, 0.1f, 0);
const Engine::Vector3 kPushOutRise(0, 0.3f, 0);

ClothesManager* Clothes() {
  App* app = App::Instance().get();
  return app ? app->m_Clothes.get() : nullptr;
}

}  // namespace

void Character::ApplyClothes() {
  ClothesManager* clothes = Clothes();
  if (!clothes) return;
  if (m_ClothesUpperID != -1) {
    clothes->ApplyClothes(*this, m_ClothesUpperID);
    // Set so that a half garment put on later knows it has to replace the full-body look.
    if (clothes->IsFullBodyClothes(m_ClothesUpperID)) m_HasFullBody = true;
  }
  if (m_ClothesLowerID != -1) clothes->ApplyClothes(*this, m_ClothesLowerID);
}

void Character::ApplyClothes(Engine::Transform* garment, const ClothesParameter& p) {
  ClothesManager* clothes = Clothes();
  // Without the clothes manager nothing changes at all, not even the garments already worn.
  if (!clothes) return;
  switch (p.m_BodyPart) {
    case BodyPart::Upper:
      // The old garment must go first: ApplyUpper overwrites the handle, and the old object would
      // stay hidden under the character.
      RemoveUpper();
      // A full-body garment is held in m_UpperPart, so it has just been pushed out and only its
      // look and flag remain to be reset.
      if (m_HasFullBody) {
        clothes->ResetClothes(*this);
        m_HasFullBody = false;
      }
      ApplyUpper(garment, p);
      break;
    case BodyPart::Full:
      RemoveUpper();
      RemoveLower();
      m_HasFullBody = true;
      ApplyUpper(garment, p);
      break;
    case BodyPart::Lower:
      RemoveLower();
      if (m_HasFullBody) {
        // The full-body garment sits in the upper slot, so a lower one has to empty that too. An
        // ordinary upper garment stays on.
        RemoveUpper();
        clothes->ResetClothes(*this);
        m_HasFullBody = false;
      }
      ApplyLower(garment, p);
      break;
  }
  // Painted last, after any reset, so that the reset cannot wipe the new look.
  clothes->ApplyClothes(*this, p);
}

void Character::ApplyUpper(Engine::Transform* garment, const ClothesParameter& p) {
  ClothesManager* clothes = Clothes();
  if (garment) {
    // Parented first, because the local position that follows is relative to the parent. A null
    // garment leaves the worn object as it is and only the id is updated.
    garment->SetParent(transform());
    garment->set_localPosition(kWornPosition);
    garment->gameObject()->SetActive(false);
    m_UpperPart = garment->gameObject();
  }
  if (clothes) m_ClothesUpperID = clothes->IndexOf(p);
}

void Character::ApplyLower(Engine::Transform* garment, const ClothesParameter& p) {
  ClothesManager* clothes = Clothes();
  if (garment) {
    garment->SetParent(transform());
    garment->set_localPosition(kWornPosition);
    garment->gameObject()->SetActive(false);
    m_LowerPart = garment->gameObject();
  }
  if (clothes) m_ClothesLowerID = clothes->IndexOf(p);
}

void Character::RemoveUpper() { PushOut(m_UpperPart); }

void Character::RemoveLower() { PushOut(m_LowerPart); }

void Character::PushOut(Engine::Handle<Engine::GameObject>& part) {
  Engine::GameObject* garment = part.get();
  // Emptied before the null test, so the slot is clear even if the garment no longer exists.
  part = nullptr;
  if (!garment) return;
  auto* snapper = garment->GetComponent<ClothesSnapper>();
  // The garment stops listening for this character's drop, since it is no longer worn by it.
  if (snapper) snapper->RemoveEvent(ActionType::Up, gameObject());
  if (auto* ordered = garment->GetComponent<OrderedObject>()) ordered->set_m_Floor(m_Floor());
  garment->SetActive(true);
  // Moved under the floor object so that it no longer follows the character; when no floor object
  // is found it keeps its parent.
  if (Engine::GameObject* floor = FloorObjectOf(m_CameraControll(), m_Floor(), transform()->position()))
    garment->transform()->SetParent(floor->transform());
  if (snapper) snapper->EnablePackedObject(true);
  TweenClothesDown(garment, kPushOutRise);
}

void Character::TweenClothesDown(Engine::GameObject* object, Engine::Vector3 offset) {
  if (!object) return;
  Engine::Vector3 feet = transform()->position();
  float height = feet.y;
  CameraControll* camera = m_CameraControll();
  if (camera && !camera->m_FloorRects.empty()) {
    // The result indexes m_FloorRects directly, which is why an empty list is ruled out first.
    int32_t floor = camera->ResolveFloor(m_Floor(), feet);
    float edge = camera->m_FloorRects[static_cast<size_t>(floor)].yMin();
    // With the edge at −3, feet at −3.5 land the garment at −2.8, while feet at −2 keep their own
    // height.
    if (feet.y < edge) height = edge + kFloorEdgeRise;
  }
  // Raised before the tween begins, so that the fall starts from the lifted position.
  object->transform()->set_position(object->transform()->position() + offset);
  TweenPosition::Begin(object, kTweenDownSeconds, Engine::Vector3(feet.x, height, feet.z - kInFront), true);
}

void Character::ApplyLogo(const ClothesParameter& p, int32_t index) {
  if (p.m_BodyPart == BodyPart::Lower || !m_Logos) return;
  int32_t logos = static_cast<int32_t>(m_Logos->childCount());
  // The remembered id is checked against the child count, as it can come from stored fields and
  // not fit this template.
  if (m_LastLogosID != -1 && m_LastLogosID < logos)
    m_Logos->GetChild(m_LastLogosID)->gameObject()->SetActive(false);
  // With four logo positions, index 3 is shown and 4 is ignored; when p forbids logos the old one
  // is only hidden.
  if (index >= 0 && p.m_CanAddLogo && index < logos) {
    m_Logos->GetChild(index)->gameObject()->SetActive(true);
    m_LastLogosID = index;
  }
}
