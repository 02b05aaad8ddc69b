#pragma once
#include <string_view>

#include "External/Services/Guielements/Runtime/GuiButtonBaseDock.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/maths/Vector3.hpp"

// A button dock that also slides its transform between m_Hidden and m_Visible (local positions): the
// button stops being interactable as soon as it hides and becomes interactable again once it has
// arrived shown. Whenever it starts or is enabled it is put at m_Hidden at once and then refreshed.
class GuiButtonBasedTweenDock : public GuiButtonBaseDock {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "GuiButtonBasedTweenDock";

  void Start() override;
  void OnEnable() override;
  void SetVisible(bool visible) override;

  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Engine::Transform> m_Transform;
  Engine::Vector3 m_Hidden;
  Engine::Vector3 m_Visible;
  // The slide's speed setting: it takes m_Time × 0.05 s.
  float m_Time = 0;

 private:
  void PlaceHiddenAndRefresh();
};
