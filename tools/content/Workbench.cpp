/*
 * Makes named objects, places them and turns finished trees into text. Rect and Flat both go
 * through Object, so an object without a parent lands under the holder, which is inactive from
 * construction on. Pointers handed out are owned by the bench's tree and must not be used after
 * the bench is gone.
 */
#include "tools/content/Workbench.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scenes/Resources.hpp"
#include "engine/scenes/SceneWriter.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tools/content/GameManifests.hpp"

Workbench::Workbench() : holder_(Engine::GameObject::Create("Workbench")) { holder_->SetActive(false); }

Workbench::~Workbench() { Engine::Object::DestroyImmediate(holder_); }

Engine::GameObject* Workbench::Object(const std::string& name, Engine::Transform* parent, Engine::Vector3 at) {
  // A given parent is used as it is, so hooks stay quiet only if that parent is itself in an
  // inactive tree.
  Engine::GameObject* object = Engine::GameObject::Create(name, parent ? parent : holder_->transform());
  object->transform()->set_localPosition(at);
  return object;
}

Engine::RectTransform* Workbench::Rect(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                                       Engine::Vector2 at, Engine::Vector2 size) {
  auto* rect = Object(name, parent)->AddComponent<Engine::RectTransform>();
  // With both anchors at one point the rect doesn't stretch with its parent, so sizeDelta is its
  // actual size.
  rect->set_anchorMin(anchor);
  rect->set_anchorMax(anchor);
  rect->set_anchoredPosition(at);
  rect->set_sizeDelta(size);
  return rect;
}

Engine::GameObject* Workbench::Flat(const std::string& name, Engine::Transform* parent, Engine::Vector3 at,
                                    Engine::Vector2 size, Engine::Color color) {
  Engine::GameObject* flat = Object(name, parent, at);
  // Children inherit this scale: under a 0.6 by 0.3 flat, a child at y = -1.5 sits 0.45 lower.
  // Depth stays unscaled.
  flat->transform()->set_localScale({size.x, size.y, 1});
  auto* sprite = flat->AddComponent<Engine::SpriteRenderer>();
  sprite->set_sprite(Engine::Resources::Load<Engine::Sprite>(GameManifests::kFlatSprite));
  sprite->set_color(color);
  return flat;
}

std::string Workbench::SceneText(const std::vector<Engine::GameObject*>& roots) {
  // Copied because a vector of plain pointers doesn't convert to one of const pointers; the order
  // is kept.
  std::vector<const Engine::GameObject*> written(roots.begin(), roots.end());
  return Engine::SceneWriter::WriteObjects(written) + "\n";
}

std::string Workbench::TemplateText(const Engine::GameObject& root) {
  return Engine::SceneWriter::WriteTemplate(root) + "\n";
}
