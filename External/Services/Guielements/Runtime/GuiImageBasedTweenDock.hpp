#pragma once
#include <string_view>

#include "External/Services/Guielements/Runtime/GuiImageBasedDock.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/maths/Vector3.hpp"

// The model of the sliding docks: its transform slides between a hidden and a visible local position
// (the overrides win over the stored ones), its image stops catching touches as soon as it hides and
// catches them again once it has arrived shown, and with m_DisableTransformIfHidden the part
// m_DisableTransform is switched off after hiding and on before showing. Whenever it starts or is
// enabled it is put at the hidden position at once and then refreshed, so a free dock slides in.
// Missing references skip their switch.
class GuiImageBasedTweenDock : public GuiImageBasedDock {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "GuiImageBasedTweenDock";

  void Start() override;
  void OnEnable() override;
  void SetVisible(bool visible) override;

  // Override the stored positions from the next slide on.
  void SetHiddenPos(Engine::Vector3 position);
  void SetVisiblePos(Engine::Vector3 position);
  Engine::Vector3 currentVisiblePosition() const { return visiblePositionOverride.GetOrElse(m_Visible); }
  Engine::Vector3 currentHiddenPosition() const { return hiddenPositionOverride.GetOrElse(m_Hidden); }

  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Engine::Transform> m_Transform;
  bool m_DisableTransformIfHidden = false;
  Engine::Handle<Engine::Transform> m_DisableTransform;
  Engine::Vector3 m_Hidden;
  Engine::Vector3 m_Visible;
  // The slide's speed setting: it takes m_Time × 0.05 s.
  float m_Time = 0;
  Quillon::Services::Functional::Option<Engine::Vector3> visiblePositionOverride;
  Quillon::Services::Functional::Option<Engine::Vector3> hiddenPositionOverride;

 private:
  void PlaceHiddenAndRefresh();
  void Arrive(bool visible);
};
