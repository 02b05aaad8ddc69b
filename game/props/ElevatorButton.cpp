/*
 * Turns touches into a sunken button and a camera ride. Start records the resting position that
 * ActionUp later restores, and ActionDown swaps in m_OnPosition, so Start has to run before the
 * first press. A click goes through SwitchFloor, which gets the camera from the App and hands it
 * the floor number.
 */
#include "game/props/ElevatorButton.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/App.hpp"
#include "game/CameraControll.hpp"
#include "game/GameEffects.hpp"

namespace {

// The camera controller's own delay of the ride.
constexpr float kDefaultRideDelay = -1;

}  // namespace

void ElevatorButton::Start() {
  // This overwrites any value loaded into m_OffPosition, so the object's placement at start
  // decides where it rests.
  m_OffPosition = transform()->localPosition();
  if (Engine::Transform* outline = transform()->Find("ElevatorOutline"))
    m_Outline = outline->GetComponent<Engine::SpriteRenderer>();
  OrderedObject::Start();
}

void ElevatorButton::ActionDown(Engine::Vector3 mousePosition) {
  InteractableObject::ActionDown(mousePosition);
  transform()->set_localPosition(m_OnPosition);
  ShowOutline(false);
}

void ElevatorButton::ActionUp(Engine::Vector3 mousePosition) {
  InteractableObject::ActionUp(mousePosition);
  transform()->set_localPosition(m_OffPosition);
  ShowOutline(true);
}

void ElevatorButton::ActionClick(Engine::Vector3 mousePosition) {
  SwitchFloor();
  InteractableObject::ActionClick(mousePosition);
}

void ElevatorButton::SwitchFloor() {
  App* app = App::Instance().get();
  CameraControll* camera = app ? app->m_Camera.get() : nullptr;
  // Leaving before the sound keeps a tap silent when there is nowhere to go: with m_FloorNumber 2
  // and the camera on floor 2, nothing plays or moves.
  if (!camera || m_FloorNumber == camera->m_Floor()) return;
  PlayGameSound(SoundType::Elevator);
  camera->ElevatorSwitchFloor(m_FloorNumber, kDefaultRideDelay);
  app->ReactivateButtons();
}

void ElevatorButton::ShowOutline(bool shown) {
  if (Engine::SpriteRenderer* outline = m_Outline.get()) outline->set_enabled(shown);
}

void ElevatorButton::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_FloorNumber", m_FloorNumber);
  v("m_OffPosition", m_OffPosition);
  v("m_OnPosition", m_OnPosition);
  v("m_Outline", m_Outline);
}
