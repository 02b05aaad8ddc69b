/*
 * Stacks items of the same kind. A moving item that touches a free one snaps to it at once if
 * falling, else on release; snapping links the two, makes the lower the parent and tweens the
 * upper to its SnapPoint. Leaving the lower item's trigger undoes the links. m_InTrigger counts
 * the contacts and must not be zero for a snap.
 */
#include "game/PlaceSameObjetOnAnother.hpp"

#include <string>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "packages/propertytween/TweenPosition.hpp"

namespace {

// "Cup1" and "Cup23" both become "Cup" and match, but "Cup (1)" becomes "Cup ()" and does not
// match "Cup". Names made only of digits all match each other.
std::string WithoutDigits(std::string_view s) {
  std::string kept;
  for (char c : s)
    if (c < '0' || c > '9') kept.push_back(c);
  return kept;
}

}  // namespace

void PlaceSameObjetOnAnother::Start() {
  GravityObject::Start();
  m_SnapPoint = transform()->Find("SnapPoint");
}

bool PlaceSameObjetOnAnother::AreStringsEquals(std::string_view s1, std::string_view s2) {
  return WithoutDigits(s1) == WithoutDigits(s2);
}

PlaceSameObjetOnAnother* PlaceSameObjetOnAnother::SameKind(Engine::Collider2D* other) const {
  if (!other) return nullptr;
  auto* item = other->GetComponent<PlaceSameObjetOnAnother>();
  if (!item || item == this || !AreStringsEquals(name(), item->name())) return nullptr;
  return item;
}

void PlaceSameObjetOnAnother::OnTriggerEnter2D(Engine::Collider2D* other) {
  if (!IsMoving()) return;
  PlaceSameObjetOnAnother* item = SameKind(other);
  // An item carries at most one other, so a stack is a chain; these contacts are turned away
  // before they are counted.
  if (!item || item == m_SnappedBelow.get() || item->m_SnappedTop) return;
  ++m_InTrigger;
  // A falling item has no release to wait for.
  if (m_IsFalling) {
    SnapToObject(item);
    return;
  }
  Engine::Handle<PlaceSameObjetOnAnother> self(this);
  Engine::Handle<PlaceSameObjetOnAnother> target(item);
  // Either item may be destroyed before the release, so the event holds handles and tests both.
  AddEvent(
      ActionType::Up, gameObject(),
      [self, target] {
        if (self && target) self->SnapToObject(target.get());
      },
      kEventDistance);
}

void PlaceSameObjetOnAnother::OnTriggerExit2D(Engine::Collider2D* other) {
  if (!IsMoving()) return;
  PlaceSameObjetOnAnother* item = SameKind(other);
  if (!item) return;
  --m_InTrigger;
  if (item != m_SnappedBelow.get()) return;
  // Both links and the parent are dropped together; a leftover m_SnappedTop would keep the lower
  // item closed to others.
  transform()->SetParent(nullptr);
  item->m_SnappedTop = nullptr;
  m_SnappedBelow = nullptr;
}

void PlaceSameObjetOnAnother::ActionUp(Engine::Vector3 mousePosition) {
  PlaceSameObjetOnAnother* below = m_SnappedBelow.get();
  if (!below) {
    GravityObject::ActionUp(mousePosition);
    return;
  }
  // The item never left the one below, so it returns to the same SnapPoint. The base release is
  // bypassed, which is why the press and drag state is cleared here.
  SetPressed(false);
  m_PressedTime = 0;
  m_IsDraggable = false;
  SnapToObject(below);
}

void PlaceSameObjetOnAnother::SnapToObject(PlaceSameObjetOnAnother* target) {
  // A count of zero means the contact ended before the release, so a late event does nothing.
  if (!target || m_InTrigger == 0) return;
  Engine::Transform* point = target->m_SnapPoint.get();
  if (!point) {
    Log::Error("PlaceSameObjetOnAnother: " + target->name() + " has no SnapPoint");
    return;
  }
  m_SnappedBelow = target;
  target->m_SnappedTop = this;
  transform()->SetParent(target->transform());
  // Gravity stays off during the move so that a fall cannot pull against the tween, and comes back
  // when it finishes.
  EnableGravity(false);
  TweenPosition* move = TweenPosition::Begin(gameObject(), kMoveSeconds, point->position(), true);
  move->method = PropertyTween::Method::Linear;
  move->ignoreTimeScale = false;
  Engine::Handle<PlaceSameObjetOnAnother> self(this);
  move->onFinished.AddListener([self] {
    if (self) self->EnableGravity(true);
  });
}
