/*
 * Turns touches into actions on the objects under them and into camera movement. Each frame Update
 * captures the touches, which picks, holds or releases an object per finger slot, and then drives
 * the camera from the same slots: a slot holding something asks for edge dragging, a free one
 * passes on its flags and position. The finger id indexes the per-slot arrays, so ids are checked
 * with IsSlot before use. ForceObjectDown and ForceUpAll bind or release slots outside that cycle.
 */
#include "game/InputProcess.hpp"

#include "engine/cameras/Camera.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/Screen.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/App.hpp"
#include "game/CameraControll.hpp"
#include "game/CharSelectionRefactor.hpp"
#include "game/InteractableObject.hpp"

namespace {

Engine::Vector3 ScreenPoint(const Engine::Touch& touch) { return {touch.position.x, touch.position.y, 0}; }

bool InGuiArea(float screenY) {
  return screenY / static_cast<float>(Engine::Screen::height()) < InputProcess::kGuiAreaHeight;
}

CharSelectionRefactor* Panel() { return CharSelectionRefactor::Instance().get(); }

}  // namespace

InputProcess::InputProcess() {
  // An empty list at first and null after MouseUp both mean a free slot, so readers such as Update
  // test for both.
  for (Components& components : m_Components)
    components = std::make_shared<const std::vector<Engine::Handle<InteractableObject>>>();
}

void InputProcess::Update() {
  if (!m_InputsEnabled) return;
  CaptureMouseStates();
  if (CharSelectionRefactor* panel = Panel()) panel->CameraProcess(down[0], hold[0], up[0]);
  App* app = App::Instance().get();
  CameraControll* camera = app ? app->m_Camera.get() : nullptr;
  if (!camera) return;
  for (int32_t slot = 0; slot < kSlots; ++slot) {
    auto index = static_cast<size_t>(slot);
    if (m_Components[index] && !m_Components[index]->empty())
      camera->ProcessDragToEgdes();
    else
      camera->CameraProcess(down[index], hold[index], up[index], m_MousePos[index].x, m_MousePos[index].y);
  }
}

void InputProcess::CaptureMouseStates() {
  if (Engine::EventSystem* events = Engine::EventSystem::current(); events && events->IsPointerOverGameObject()) return;
  const std::vector<Engine::Touch>& touches = Engine::Input::touches();
  if (touches.empty()) {
    down.fill(false);
    hold.fill(false);
    up.fill(false);
    return;
  }
  for (const Engine::Touch& touch : touches) {
    if (!IsSlot(touch.fingerId)) continue;
    auto slot = static_cast<size_t>(touch.fingerId);
    m_MousePos[slot] = ScreenPoint(touch);
    down[slot] = touch.phase == Engine::TouchPhase::Began;
    hold[slot] = touch.phase == Engine::TouchPhase::Moved || touch.phase == Engine::TouchPhase::Stationary;
    // A canceled touch sets none of the three flags but still reaches MouseUp, so the object is
    // released while the camera gets no up.
    up[slot] = touch.phase == Engine::TouchPhase::Ended;
    switch (touch.phase) {
      case Engine::TouchPhase::Began: MouseDown(touch.fingerId); break;
      case Engine::TouchPhase::Moved:
      case Engine::TouchPhase::Stationary: MouseHold(touch.fingerId); break;
      case Engine::TouchPhase::Ended:
      case Engine::TouchPhase::Canceled: MouseUp(touch.fingerId); break;
    }
  }
}

bool InputProcess::MouseDown(int32_t index) {
  CharSelectionRefactor* panel = Panel();
  // The panel's camera casts the ray only when the panel is open, has a camera and the pointer is
  // in the GUI area; otherwise the main camera does.
  Engine::Camera* camera =
      panel && panel->m_Opened && panel->m_Camera && IsInGUIArea() ? panel->m_Camera.get() : Engine::Camera::main();
  if (!camera) return false;
  auto slot = static_cast<size_t>(index);
  m_Ray = camera->ScreenPointToRay(m_MousePos[slot]);
  m_Hit = Engine::Physics2D::GetRayIntersection(m_Ray);
  if (!m_Hit) return false;
  if (!Hold(index, m_Hit.collider()->gameObject())) return false;
  CallEnabled(index, [position = m_MousePos[slot]](InteractableObject& c) { c.ActionDown(position); });
  return true;
}

bool InputProcess::MouseHold(int32_t index) {
  auto slot = static_cast<size_t>(index);
  if (!m_CurrentObject[slot] || !m_Components[slot] || m_Components[slot]->empty()) return false;
  CallEnabled(index, [position = m_MousePos[slot]](InteractableObject& c) { c.ActionStay(position); });
  return true;
}

bool InputProcess::MouseUp(int32_t index) {
  auto slot = static_cast<size_t>(index);
  if (!m_Components[slot] || m_Components[slot]->empty()) return false;
  // A held object that is gone ends its hold without actions, so the slot stops counting as held.
  if (m_CurrentObject[slot])
    CallEnabled(index, [position = m_MousePos[slot]](InteractableObject& c) { c.ActionUp(position); });
  // Freed after the actions, so code they call still finds the slot held.
  m_Components[slot].reset();
  m_CurrentObject[slot] = nullptr;
  return false;
}

// Binds g, which must not be null, to the slot with handles to its interactable components,
// replacing what was there without an ActionUp. An object without such components leaves an empty
// list and no current object, so the slot counts as free.
bool InputProcess::Hold(int32_t index, Engine::GameObject* g) {
  auto slot = static_cast<size_t>(index);
  m_CurrentObject[slot] = g;
  auto components = std::make_shared<std::vector<Engine::Handle<InteractableObject>>>();
  for (InteractableObject* component : g->GetComponents<InteractableObject>()) components->emplace_back(component);
  m_Components[slot] = components;
  if (!components->empty()) return true;
  m_CurrentObject[slot] = nullptr;
  return false;
}

template <class Action>
void InputProcess::CallEnabled(int32_t index, Action action) {
  // This copy of the shared pointer keeps the list alive if an action rebinds or frees the slot
  // during the loop; the handle test covers components destroyed by an earlier action.
  Components components = m_Components[static_cast<size_t>(index)];
  if (!components) return;
  for (const Engine::Handle<InteractableObject>& component : *components)
    if (component && component->enabled()) action(*component);
}

bool InputProcess::IsInGUIArea() const {
  const std::vector<Engine::Touch>& touches = Engine::Input::touches();
  // The last touch decides, whichever finger the caller is handling; the mouse counts only without
  // touches.
  float y = touches.empty() ? Engine::Input::mousePosition().y : touches.back().position.y;
  return InGuiArea(y);
}

bool InputProcess::IsInGUIArea(Engine::Vector3 WorlsPos, bool inGUI) const {
  CharSelectionRefactor* panel = Panel();
  Engine::Camera* camera = inGUI ? (panel ? panel->m_Camera.get() : nullptr) : Engine::Camera::main();
  return camera && InGuiArea(camera->WorldToScreenPoint(WorlsPos).y);
}

// Returns a position in the touch list, not a finger id: if only the second touch's ray meets g,
// the result is 1. 0 stands for the first touch and also for no match, no camera or a null g.
int32_t InputProcess::GetDraggID(Engine::GameObject* g) const {
  Engine::Camera* camera = Engine::Camera::main();
  if (!camera || !g) return 0;
  const std::vector<Engine::Touch>& touches = Engine::Input::touches();
  // Whether a touch's ray meets one of g's colliders is asked of those colliders alone.
  g->GetComponents(colliders_);
  for (size_t i = 0; i < touches.size(); ++i) {
    Engine::Ray ray = camera->ScreenPointToRay(ScreenPoint(touches[i]));
    for (const Engine::Collider2D* collider : colliders_)
      if (Engine::Physics2D::RayIntersects(ray, *collider)) return static_cast<int32_t>(i);
  }
  return 0;
}

void InputProcess::ForceObjectDown(Engine::GameObject* g) {
  const std::vector<Engine::Touch>& touches = Engine::Input::touches();
  if (touches.empty() || !g) return;
  int32_t finger = touches.back().fingerId;
  if (!IsSlot(finger)) return;
  // Capturing first refreshes the position that ActionDown gets; a touch that has just begun may
  // pick another object there, which Hold then replaces with g.
  CaptureMouseStates();
  if (!Hold(finger, g)) return;
  auto slot = static_cast<size_t>(finger);
  CallEnabled(finger, [position = m_MousePos[slot]](InteractableObject& c) { c.ActionDown(position); });
}

void InputProcess::ForceUpAll() {
  for (const Engine::Touch& touch : Engine::Input::touches()) {
    if (!IsSlot(touch.fingerId)) continue;
    auto slot = static_cast<size_t>(touch.fingerId);
    m_MousePos[slot] = ScreenPoint(touch);
    down[slot] = hold[slot] = up[slot] = false;
    // A finger that stays down afterwards finds its slot free, so MouseHold does nothing until a
    // new down binds it.
    MouseUp(touch.fingerId);
  }
}

void InputProcess::VisitFields(Engine::FieldVisitor& v) { v("m_InputsEnabled", m_InputsEnabled); }
