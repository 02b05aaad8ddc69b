/*
 * Finds the screen point for a tap on a UI object or on a link in a label, and tests whether the
 * tap would land there. Both entry points go through Prepare, which refuses unsuitable objects and
 * updates the canvases, then compute the point with the canvas's event camera and hand it to
 * Reaches for the hit test. A false answer comes with a reason.
 */
#include "engine/ui/UiTap.hpp"

#include "engine/cameras/Camera.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "support/NumberText.hpp"

namespace Engine::UiTap {

namespace {

std::string NameOf(const GameObject* object) { return object ? object->name() : std::string("null"); }

// The object's rect, with the canvases up to date and an event system to tap through.
RectTransform* Prepare(GameObject* object, std::string& reason) {
  auto* rect = object ? dynamic_cast<RectTransform*>(object->transform()) : nullptr;
  if (!rect) {
    reason = NameOf(object) + " is not a UI object";
    return nullptr;
  }
  if (!EventSystem::current()) {
    reason = "there is no enabled EventSystem";
    return nullptr;
  }
  // This must come before any rect is read or any ray is cast, or both could work on an outdated
  // layout.
  Canvas::ForceUpdateCanvases();
  return rect;
}

Camera* EventCamera(const GameObject* object) {
  Canvas* canvas = object->GetComponentInParent<Canvas>(true);
  return canvas ? canvas->eventCamera() : nullptr;
}

// Only the front hit counts. A hit on a child is accepted, so a button whose label lies on top of
// it is still reached.
bool Reaches(GameObject* object, Vector2 screen, std::string& reason) {
  PointerEventData probe;
  probe.position = screen;
  auto hits = EventSystem::RaycastAll(probe);
  GameObject* top = hits.empty() ? nullptr : hits.front().gameObject;
  if (top && top->transform()->IsChildOf(*object->transform())) return true;
  reason = "a tap at (" + Support::DefaultText(screen.x) + ", " + Support::DefaultText(screen.y) + ") on " +
           object->name() + " reaches " + (top ? top->name() : std::string("nothing"));
  return false;
}

}  // namespace

bool CentrePoint(GameObject* object, Vector2& screen, std::string& reason) {
  RectTransform* rect = Prepare(object, reason);
  if (!rect) return false;
  // The rect's centre is used because the transform's own position lies at the pivot, which may be
  // elsewhere. The point is stored before the hit test, so screen can be changed even when the
  // answer is false.
  screen = RectTransformUtility::WorldToScreenPoint(EventCamera(object),
                                                    rect->TransformPoint(Vector3(rect->rect().center())));
  return Reaches(object, screen, reason);
}

bool LinkPoint(const RichTextLabel* label, std::string_view linkId, Vector2& screen, std::string& reason) {
  GameObject* object = label ? label->gameObject() : nullptr;
  if (!Prepare(object, reason)) return false;
  const auto& links = label->links();
  for (size_t i = 0; i < links.size(); ++i) {
    // The first link with the id decides: if it is not shown or is covered, a later one with the
    // same id is not tried.
    if (links[i].id != linkId) continue;
    auto point = label->GetLinkScreenPoint(static_cast<int32_t>(i), EventCamera(object));
    if (!point) {
      reason = "the link \"" + std::string(linkId) + "\" of " + object->name() + " is not shown";
      return false;
    }
    screen = *point;
    return Reaches(object, screen, reason);
  }
  reason = object->name() + " has no link \"" + std::string(linkId) + "\"";
  return false;
}

}  // namespace Engine::UiTap
