#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentType.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/maths/Vector3.hpp"

namespace Engine {
class Transform;
}

namespace Engine::Testing {

// One object of a SceneBuilder tree: its pose, flags, components (each with an optional setup run
// before any hook) and children. Calls chain, and Child continues on the child:
//   b.Object("Floor0").At(0, 0, 0).Add<Shelf>().Child("Hand").Add<Grip>([](Grip& g) { g.size = 2; });
class ObjectBuilder {
 public:
  explicit ObjectBuilder(std::string name) : name_(std::move(name)) {}

  ObjectBuilder& At(float x, float y, float z = 0) { position_ = {x, y, z}; return *this; }
  ObjectBuilder& Rotated(float x, float y, float z) { euler_ = {x, y, z}; return *this; }
  ObjectBuilder& Scaled(float x, float y, float z) { scale_ = {x, y, z}; return *this; }
  ObjectBuilder& Tag(std::string tag) { tag_ = std::move(tag); return *this; }
  ObjectBuilder& Layer(int32_t layer) { layer_ = layer; return *this; }
  ObjectBuilder& Inactive() { active_ = false; return *this; }
  template <class T>
  ObjectBuilder& Add(std::function<void(T&)> setup = {}) {
    components_.push_back({&ComponentType::Of<T>(), [setup](Component& c) {
                             if (setup) setup(static_cast<T&>(c));
                           }});
    return *this;
  }
  ObjectBuilder& Child(std::string name);

  // After Build: the object made for this node.
  GameObject* gameObject() const { return made_; }
  template <class T>
  T* component() const {
    return made_ ? made_->GetComponent<T>() : nullptr;
  }

 private:
  friend class SceneBuilder;
  struct ComponentSpec {
    const ComponentType* type;
    std::function<void(Component&)> setup;
  };
  void Make(Transform* parent);
  void ApplyActive();

  std::string name_;
  Vector3 position_, euler_, scale_ = Vector3::one;
  std::string tag_ = "Untagged";
  int32_t layer_ = 0;
  bool active_ = true;
  std::vector<ComponentSpec> components_;
  std::vector<std::unique_ptr<ObjectBuilder>> children_;
  GameObject* made_ = nullptr;
};

// Builds object trees in code the way a scene loads: every object and component exists (and is set
// up) before the first hook, then Awake and OnEnable run over the active part in pre-order.
class SceneBuilder {
 public:
  // Roots go under the parent, or to the active scene's root.
  explicit SceneBuilder(Transform* parent = nullptr) : parent_(parent) {}
  ObjectBuilder& Object(std::string name);
  // Returns the roots in order.
  std::vector<GameObject*> Build();

 private:
  Transform* parent_;
  std::vector<std::unique_ptr<ObjectBuilder>> roots_;
};

}  // namespace Engine::Testing
