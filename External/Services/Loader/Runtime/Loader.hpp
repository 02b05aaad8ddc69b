#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/InstanceComponent.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "support/Delegate.hpp"

// The loading overlay, on the root of the template "Loader": open exactly while m_Root is active.
// While the component is enabled, a cross-promotion card opening closes it. Reached through
// Instance(). Main thread only.
class Loader : public InstanceComponent<Loader> {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "Loader";

  Loader();

  // Activates m_Root; without one nothing happens.
  void Open();
  // Deactivates m_Root; without one nothing happens.
  void Close();

  void OnEnable() override;
  void OnDisable() override;

  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Engine::GameObject> m_Root;

 private:
  Support::Delegate<void()> close_;
};
