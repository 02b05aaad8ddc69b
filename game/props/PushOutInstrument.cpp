/*
 * Keeps the snapped players in m_LastObject and makes room when a new one is released here. An
 * overlap by a pressed Snapper registers the release event through AddSnappEvent; the release
 * calls PushOut before the newcomer snaps, so the front of the list is still the earlier player.
 * OnSnapped and OnReleased keep the list in step.
 */
#include "game/props/PushOutInstrument.hpp"

#include <algorithm>

#include "engine/core/Transform.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "game/App.hpp"
#include "game/Snapper.hpp"
#include "game/TweenPositionY.hpp"
#include "game/Zorder.hpp"

namespace {

// Places the pushed-out object at the depth its lowered point has on its floor.
void PlaceOrdered(Engine::GameObject* object, int32_t floor) {
  App* app = App::Instance().get();
  if (!object || !app || !app->m_Zorder) return;
  object->transform()->set_position(app->m_Zorder->GetOrderedPosition(object->transform()->position(), 0, floor));
}

}  // namespace

void PushOutInstrument::OnOverlapEnter(Engine::Collider2D* c) {
  if (!c || !PassesFilter(*c)) return;
  auto* snapper = c->GetComponent<Snapper>();
  // Only a snapper being held at this moment gets the event; one that is merely standing there
  // does not.
  if (snapper && snapper->m_Pressed) AddSnappEvent(snapper);
}

void PushOutInstrument::OnOverlapExit(Engine::Collider2D* c) {
  if (!c || !PassesFilter(*c) || !gameObject()->activeInHierarchy()) return;
  // The event is found by its type and this object, the pair that PushOut also uses to remove it.
  if (auto* snapper = c->GetComponent<Snapper>()) snapper->RemoveEvent(ActionType::Up, gameObject());
}

void PushOutInstrument::AddSnappEvent(Snapper* snapper) {
  if (!snapper) return;
  snapper->set_m_InTrigger(snapper->m_InTrigger() + 1);
  Engine::Handle<PushOutInstrument> self(this);
  SnapOnRelease(*snapper, m_MinDistance, [self] {
    if (self) self->PushOut();
  });
}

void PushOutInstrument::OnSnapped(Engine::GameObject* g) {
  InstrumentSnapper::OnSnapped(g);
  if (g) m_LastObject.emplace_back(g);
}

void PushOutInstrument::OnReleased(Engine::GameObject* g) {
  auto found = std::find_if(m_LastObject.begin(), m_LastObject.end(),
                            [g](const Engine::Handle<Engine::GameObject>& o) { return o.get() == g; });
  // Takes out one entry at most; an object that is not listed changes nothing.
  if (found != m_LastObject.end()) m_LastObject.erase(found);
}

void PushOutInstrument::PushOut() {
  // Emptied handles go first, so the front taken below is a live object.
  std::erase_if(m_LastObject, [](const Engine::Handle<Engine::GameObject>& o) { return !o; });
  if (m_LastObject.empty()) return;
  // A handle of its own is needed, since the touch below may erase the list entry or destroy the
  // object; hence the second test after it.
  Engine::Handle<Engine::GameObject> oldest = m_LastObject.front();
  if (auto* touched = oldest->GetComponent<InteractableObject>()) touched->ActionDown(Engine::Input::mousePosition());
  if (!oldest) return;
  if (auto* interactable = oldest->GetComponent<InteractableObject>()) {
    interactable->RemoveEvent(ActionType::Down, gameObject());
    interactable->RemoveEvent(ActionType::Up, gameObject());
  }
  // Has no effect if the touch already released the player, and otherwise keeps it from being
  // pushed again next time.
  OnReleased(oldest.get());
  // Read after the touch, which may have moved the player; from y 0.5 the tween ends at -0.5.
  float y = oldest->transform()->position().y;
  int32_t floor = m_Floor();
  TweenPositionY::Begin(
      oldest.get(), kPushSeconds, y, y - kPushDistance, 0, true, PropertyTween::Method::EaseInOut,
      [oldest, floor] { PlaceOrdered(oldest.get(), floor); }, floor);
}
