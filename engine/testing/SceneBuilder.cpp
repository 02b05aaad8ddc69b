#include "engine/testing/SceneBuilder.hpp"

#include "engine/core/Transform.hpp"
#include "engine/maths/Quaternion.hpp"

namespace Engine::Testing {

ObjectBuilder& ObjectBuilder::Child(std::string name) {
  children_.push_back(std::make_unique<ObjectBuilder>(std::move(name)));
  return *children_.back();
}

void ObjectBuilder::Make(Transform* parent) {
  made_ = GameObject::Create(name_, parent);
  // Inactive while it is put together, so that no hook runs before every part exists.
  made_->SetActive(false);
  Transform* t = made_->transform();
  t->set_localPosition(position_);
  t->set_localRotation(Quaternion::Euler(euler_));
  t->set_localScale(scale_);
  made_->set_tag(tag_);
  made_->set_layer(layer_);
  for (const ComponentSpec& spec : components_)
    if (Component* c = made_->AddComponent(*spec.type)) spec.setup(*c);
  // A RectTransform added above replaces the transform: the children go under the one it has now.
  for (const auto& child : children_) child->Make(made_->transform());
}

void ObjectBuilder::ApplyActive() {
  for (const auto& child : children_) child->ApplyActive();
  made_->SetActive(active_);
}

ObjectBuilder& SceneBuilder::Object(std::string name) {
  roots_.push_back(std::make_unique<ObjectBuilder>(std::move(name)));
  return *roots_.back();
}

std::vector<GameObject*> SceneBuilder::Build() {
  std::vector<GameObject*> made;
  for (const auto& root : roots_) {
    root->Make(parent_);
    made.push_back(root->made_);
  }
  // Children first, so that activating a root wakes its whole active subtree in pre-order.
  for (const auto& root : roots_) root->ApplyActive();
  return made;
}

}  // namespace Engine::Testing
