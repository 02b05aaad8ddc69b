#pragma once
#include <string_view>

#include "External/Services/Guielements/Runtime/GuiFilterElementBase.hpp"
#include "engine/core/Handle.hpp"
#include "engine/physics2d/Collider2D.hpp"

// A dock whose 2D collider is enabled exactly while it is visible; without a collider it does nothing.
class GuiColliderBasedDock : public GuiFilterElementBase {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "GuiColliderBasedDock";

  void SetVisible(bool visible) override;

  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Engine::Collider2D> m_Collider;
};
