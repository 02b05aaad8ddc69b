#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/maths/Color.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"

namespace Engine {
class RectTransform;
class Transform;
}  // namespace Engine

// Where builders put object trees together: under an inactive holder, so that no hook runs while
// they are made, and from where they are written as content. Destroys what it made when it goes.
// Main thread only.
class Workbench {
 public:
  Workbench();
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;
  ~Workbench();

  // An object at the local position under the parent, or a root of the bench without one.
  Engine::GameObject* Object(const std::string& name, Engine::Transform* parent = nullptr, Engine::Vector3 at = {});
  // A UI object: its rect with the anchors (both at `anchor`), the position from them and the size.
  Engine::RectTransform* Rect(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                              Engine::Vector2 at, Engine::Vector2 size);
  // An object showing the flat sprite of the content, scaled to the size and tinted.
  Engine::GameObject* Flat(const std::string& name, Engine::Transform* parent, Engine::Vector3 at, Engine::Vector2 size,
                           Engine::Color color);

  // The scene file's text of the roots, or the template file's text of one root.
  static std::string SceneText(const std::vector<Engine::GameObject*>& roots);
  static std::string TemplateText(const Engine::GameObject& root);

 private:
  Engine::GameObject* holder_;
};
