#pragma once
#include <string>
#include <string_view>

#include "External/Services/Guielements/Runtime/GuiElementBase.hpp"

// An element shown exactly when its key, and its group key when it has one, are free in
// GuiElementsManager (everything counts as free without a registry). Refreshes when it starts and
// whenever it is enabled.
class GuiFilterElementBase : public GuiElementBase {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "GuiFilterElementBase";

  // SetVisible with what the registry says now; called on every refresh, also when nothing changed.
  void Refresh() override;
  void Start() override;
  void OnEnable() override;
  // Shows or hides the element; nothing here.
  virtual void SetVisible(bool /*visible*/) {}

  void VisitFields(Engine::FieldVisitor& v) override;

  std::string m_Key;
  // A second key that also has to be free; empty for none.
  std::string m_GroupKey;
};
