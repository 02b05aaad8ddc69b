#pragma once
#include "engine/core/GameObject.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine::UiTestSupport {

// A rect object under the parent (or at the root), anchored at its parent's centre.
inline RectTransform* MakeRect(const char* name, Transform* parent = nullptr, Vector2 size = {100, 100}) {
  auto* rect = GameObject::Create(name, parent)->AddComponent<RectTransform>();
  rect->set_sizeDelta(size);
  return rect;
}

// An overlay canvas over the whole screen.
inline Canvas* MakeOverlayCanvas(const char* name = "Canvas") {
  return GameObject::Create(name)->AddComponent<Canvas>();
}

}  // namespace Engine::UiTestSupport
