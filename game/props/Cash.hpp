#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/InteractableObject.hpp"

class CashDrawer;
class TweenLocalPosition;
namespace Engine {
class Text3D;
}

// The cash register: a tap on it or its drawer opens or shuts the drawer; an item with a price
// that enters it shows the price, and when the item is held (and the register has been on for more
// than 0.5 s) the light flashes and it beeps. Main thread only.
class Cash : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "Cash";
  static constexpr float kQuietSeconds = 0.5f;

  Engine::Handle<CashDrawer> m_CashDrawer;
  // The drawer's slide, and its start and end read at start.
  Engine::Handle<TweenLocalPosition> m_DrawerTween;
  Engine::Vector3 m_ClosedPosition;
  Engine::Vector3 m_OpenedPosition;
  bool m_IsOpened = false;
  // The 3D text "Text" and the flash "Light" with its scale tween.
  Engine::Handle<Engine::Text3D> m_Text;
  Engine::Handle<Engine::GameObject> m_TriggerLight;
  // Game time of the last enabling.
  float m_TimeEnabled = 0;

  // Introduces itself to the drawer, reads the slide's ends, finds "Text" and "Light" (switched off
  // when its flash ends), then the ordered object's start.
  void Start() override;
  void OnEnable() override;
  // Opens or shuts the drawer with its sound, then the base click.
  void ActionClick(Engine::Vector3 mousePosition) override;
  // Slides the drawer from shut to open, or back, from the slide's start.
  void ToggleDrawer(bool open);
  void OnTriggerEnter2D(Engine::Collider2D* other) override;

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  void Flash();
};
