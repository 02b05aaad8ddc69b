#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/Type.hpp"

namespace Engine {

class World;

// Shared between an object and every handle to it. `alive` flips once, when the object is destroyed
// or its World goes away; the memory itself is released later, after the frame's destroy sweep.
struct LifeToken {
  int32_t instanceId = 0;
  bool alive = true;
};

// Base of every engine-owned thing: scene objects, components and assets.
class Object {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Object";

  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  int32_t instanceId() const { return life_->instanceId; }
  virtual const std::string& name() const { return name_; }
  virtual void set_name(std::string name) { name_ = std::move(name); }
  virtual const Support::Type& GetType() const = 0;

  // "Name (TypeName)"
  std::string ToString() const;
  bool Equals(const Object& other) const { return this == &other; }
  int32_t GetHashCode() const { return instanceId(); }

  // True until the object is destroyed; a pending destroy still reads as alive.
  bool alive() const { return life_->alive; }
  // Marked by Destroy and not swept yet (for a scene object: it or an ancestor).
  virtual bool isPendingDestroy() const { return pendingDestroy_; }
  World& world() const { return *world_; }
  std::shared_ptr<const LifeToken> lifeToken() const { return life_; }

  // Marks obj for destruction at the end of this frame, or at the end of the first frame whose scaled
  // time has passed `delay` seconds. Null or dead objects are ignored.
  static void Destroy(Object* obj, float delay = 0.0f);
  // Runs the destroy hooks and ends the object's life now.
  static void DestroyImmediate(Object* obj);
  // Moves a root object (or the root of a component's object) into the persistent scene.
  static void DontDestroyOnLoad(Object* obj);
  // Over the loaded scenes in load order, then the persistent scene, each in pre-order; defined in
  // GameObject.hpp.
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

 protected:
  // Takes the next instance id of the current World; throws when no World is current.
  Object();

 private:
  friend class Lifecycle;
  friend class World;

  World* world_;
  std::shared_ptr<LifeToken> life_;
  std::string name_;
  bool pendingDestroy_ = false;
  bool destroying_ = false;  // its destroy hooks are running; no cascade touches it any more
};

}  // namespace Engine
