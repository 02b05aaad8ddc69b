/*
 * Objects bind to the current World at construction, and the static calls go through the object's
 * own World, whichever is current by then.
 */
#include "engine/core/Object.hpp"

#include "engine/console/Console.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"

namespace Engine {

Object::Object() : world_(&World::current()), life_(std::make_shared<LifeToken>()) {
  // The id lives in the shared token, so handles can still read it after the object is gone.
  life_->instanceId = world_->NextInstanceId();
}

Object::~Object() = default;

std::string Object::ToString() const { return name() + " (" + GetType().name + ")"; }

void Object::Destroy(Object* obj, float delay) {
  if (obj && obj->alive()) obj->world().lifecycle().Destroy(*obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
  if (obj && obj->alive()) obj->world().lifecycle().DestroyImmediate(*obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
  if (!obj || !obj->alive()) return;
  auto* object = dynamic_cast<GameObject*>(obj);
  // A component stands for its GameObject; an asset is neither and is ignored.
  if (auto* component = dynamic_cast<Component*>(obj)) object = component->gameObject();
  if (!object) return;
  // The whole tree moves, since a child's scene follows its root.
  GameObject* root = object->transform()->root()->gameObject();
  if (root != object)
    Console::Warning("DontDestroyOnLoad works on root objects; moving the root \"" + root->name() + "\" instead.",
                     obj->ToString());
  World& world = obj->world();
  world.lifecycle().MoveToScene(*root, world.persistentScene());
}

}  // namespace Engine
