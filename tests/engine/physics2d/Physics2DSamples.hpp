#pragma once
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"

// Scene pieces for the 2D physics tests.
namespace Engine::Physics2DSamples {

// An object at (x, y, z) with a box collider of the size.
inline BoxCollider2D* MakeBox(const std::string& name, Vector3 at, Vector2 size = Vector2::one,
                              Transform* parent = nullptr) {
  GameObject* object = GameObject::Create(name, parent);
  object->transform()->set_position(at);
  auto* box = object->AddComponent<BoxCollider2D>();
  box->set_size(size);
  return box;
}

}  // namespace Engine::Physics2DSamples
