#pragma once
#include <string_view>

#include "External/Services/Guielements/Runtime/GuiFilterElementBase.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/maths/Vector3.hpp"
#include "engine/physics2d/Collider2D.hpp"

// A dock of the game world: its 2D collider is disabled as soon as it hides, its transform slides
// between m_Hidden and m_Visible (local positions, without adaptivity; a show waits a further 0.6 s),
// and on arrival OnSlideFinished runs. Whenever it starts or is enabled it is put at m_Hidden at once
// and then refreshed.
class GuiPhysicsBasedTweenDock : public GuiFilterElementBase {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "GuiPhysicsBasedTweenDock";

  void Start() override;
  void OnEnable() override;
  void SetVisible(bool visible) override;

  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Engine::Transform> m_Transform;
  Engine::Vector3 m_Hidden;
  Engine::Vector3 m_Visible;
  // The slide's speed setting: it takes m_Time × 0.05 s.
  float m_Time = 0;
  Engine::Handle<Engine::Collider2D> m_Collider;

 protected:
  // The end of a slide: a shown dock enables its collider again.
  virtual void OnSlideFinished(bool visible);

 private:
  void PlaceHiddenAndRefresh();
};
