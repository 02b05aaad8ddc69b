/*
 * Answers for a component by forwarding to its GameObject, so all components of one object share
 * its name and tag. The object and type pointers are followed without a null test, so these calls
 * are valid only once both have been set.
 */
#include "engine/core/Component.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/GameObject.hpp"

namespace Engine {

Transform* Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

void Component::set_name(std::string name) { gameObject_->set_name(std::move(name)); }

const std::string& Component::tag() const { return gameObject_->tag(); }

bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

// Destroying the object dooms its components too, so a component counts as pending even when it
// was never marked itself.
bool Component::isPendingDestroy() const { return Object::isPendingDestroy() || gameObject_->isPendingDestroy(); }

const Support::Type& Component::GetType() const { return type_->type(); }

void Component::CancelDestroyToken() {
  // The function pointer stays null until a token is first made, so there may be nothing to
  // cancel. It takes an untyped pointer because the source's type is unknown here.
  if (cancelDestroyCancellation_) cancelDestroyCancellation_(destroyCancellation_.get());
}

Component* Component::GetComponent(const ComponentType& type) const { return gameObject_->GetComponent(type); }

void Component::SendMessage(std::string_view methodName, std::any value, SendMessageOptions options) const {
  gameObject_->SendMessage(methodName, std::move(value), options);
}

void Component::SendMessage(std::string_view methodName, SendMessageOptions options) const {
  gameObject_->SendMessage(methodName, options);
}

void Component::BroadcastMessage(std::string_view methodName, std::any value, SendMessageOptions options) const {
  gameObject_->BroadcastMessage(methodName, std::move(value), options);
}

void Component::SendMessageUpwards(std::string_view methodName, std::any value, SendMessageOptions options) const {
  gameObject_->SendMessageUpwards(methodName, std::move(value), options);
}

}  // namespace Engine
