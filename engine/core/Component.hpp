#pragma once
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/SendMessageOptions.hpp"

namespace Engine {

class CancellationToken;
class ComponentType;
class FieldVisitor;
class GameObject;
class Transform;

// Something attached to a GameObject. Made only by AddComponent (or by the engine's loaders), which
// sets its object before any hook runs. The GetComponent family is defined in GameObject.hpp.
class Component : public Object {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Component";

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  // The object's name; setting it renames the object.
  const std::string& name() const override;
  void set_name(std::string name) override;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;
  bool isPendingDestroy() const override;

  // Lists the stored fields in declaration order under their stored names (engine/data/FieldVisitor.hpp);
  // scene loading, SceneWriter and Instantiate go through it. An override lists its base's fields first.
  virtual void VisitFields(FieldVisitor& /*v*/) {}

  // Cancelled right after OnDestroy; already cancelled once the component is destroyed. Defined in
  // engine_async (engine/async/CancellationToken.hpp), which callers link.
  CancellationToken destroyCancellationToken();

  const ComponentType& componentType() const { return *type_; }
  const Support::Type& GetType() const override;
  int32_t executionOrder() const { return executionOrder_; }

  template <class T>
  T* GetComponent() const;
  Component* GetComponent(const ComponentType& type) const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

  void SendMessage(std::string_view methodName, std::any value = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
  void SendMessage(std::string_view methodName, SendMessageOptions options) const;
  void BroadcastMessage(std::string_view methodName, std::any value = {},
                        SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
  void SendMessageUpwards(std::string_view methodName, std::any value = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Lifecycle;

  // Lifecycle: cancels the destroy token, if one was made.
  void CancelDestroyToken();

  GameObject* gameObject_ = nullptr;
  const ComponentType* type_ = nullptr;
  int32_t executionOrder_ = 0;
  // The source behind destroyCancellationToken(), made by engine_async on first use and held
  // type-erased so that the core does not depend on it.
  std::shared_ptr<void> destroyCancellation_;
  void (*cancelDestroyCancellation_)(void*) = nullptr;
};

}  // namespace Engine
