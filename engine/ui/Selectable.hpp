#pragma once
#include <cstdint>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Color.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/Graphic.hpp"

namespace Engine {

// The colours a selectable holds for each state (not drawn by the core).
struct ColorBlock {
  static constexpr std::string_view typeNamespace = "Engine", typeName = "ColorBlock";
  Color normalColor = Color::white;
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("m_NormalColor", self.normalColor);
    v("m_HighlightedColor", self.highlightedColor);
    v("m_PressedColor", self.pressedColor);
    v("m_SelectedColor", self.selectedColor);
    v("m_DisabledColor", self.disabledColor);
    v("m_ColorMultiplier", self.colorMultiplier);
    v("m_FadeDuration", self.fadeDuration);
  }
};

enum class SelectionState : int32_t { Normal, Highlighted, Pressed, Selected, Disabled };

// A UI control that tracks hover, press and selection. It is interactable when its own flag is set
// and no canvas group above it forbids interaction.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Selectable";

  bool interactable() const { return interactable_; }
  void set_interactable(bool value) { interactable_ = value; }
  bool IsInteractable() const;
  Graphic* targetGraphic() const { return targetGraphic_.get(); }
  void set_targetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }
  const ColorBlock& colors() const { return colors_; }
  void set_colors(const ColorBlock& colors) { colors_ = colors; }
  SelectionState currentSelectionState() const;
  // The colour of the current state times the multiplier.
  Color stateColor() const;
  // Makes it the event system's selected object.
  void Select();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnDisable() override;
  void VisitFields(FieldVisitor& v) override;

 private:
  bool interactable_ = true;
  Handle<Graphic> targetGraphic_;
  ColorBlock colors_;
  bool pointerDown_ = false;
  bool pointerInside_ = false;
};

}  // namespace Engine
