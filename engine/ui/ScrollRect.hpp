#pragma once
#include <cstdint>

#include "engine/core/Behaviour.hpp"
#include "engine/core/EngineEvent.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Rect.hpp"
#include "engine/ui/EventHandlers.hpp"

namespace Engine {

class RectTransform;

// Drags its content inside the viewport (its own rect without one). Unrestricted lets the content go
// anywhere; elastic lets it be pulled past the edges with growing resistance and springs it back
// (over about `elasticity` seconds); clamped keeps it inside. With inertia the content glides on
// after a drag, its velocity shrinking by decelerationRate per second. Normalised positions run 0 to 1
// over the hidden part of the content: 0 is the left or bottom, 1 the right or top. The drag and
// update members are virtual, so the system can subclass it.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "ScrollRect";

  enum class MovementType : int32_t { Unrestricted, Elastic, Clamped };

  RectTransform* content() const { return content_.get(); }
  void set_content(RectTransform* content) { content_ = content; }
  RectTransform* viewport() const { return viewport_.get(); }
  void set_viewport(RectTransform* viewport) { viewport_ = viewport; }
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1;
  Vector2 velocity() const { return velocity_; }
  void set_velocity(Vector2 velocity) { velocity_ = velocity; }
  bool dragging() const { return dragging_; }

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void set_normalizedPosition(Vector2 value);
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  void set_horizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void set_verticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
  // Raised with the normalised position after a frame in which the content or the bounds moved.
  EngineEvent<Vector2>& onValueChanged() { return onValueChanged_; }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;
  void LateUpdate() override;
  void OnDisable() override;
  void VisitFields(FieldVisitor& v) override;

 protected:
  RectTransform* viewRect() const;
  // The view's rect and the content's bounds in the view's space (the content at least as large as
  // the view, grown around its pivot).
  void UpdateBounds();
  // How far the content must move to be back inside after moving by delta (zero when unrestricted).
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  // The resistance of an elastic pull: how much of `overStretching` to take back.
  static float RubberDelta(float overStretching, float viewSize);

  Rect viewBounds_;
  Rect contentBounds_;

 private:
  float NormalizedPosition(int32_t axis) const;
  void SetNormalizedPosition(float value, int32_t axis);
  Rect ContentBoundsInView() const;

  Handle<RectTransform> content_;
  Handle<RectTransform> viewport_;
  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStartLocalCursor_;
  Vector2 contentStartPosition_;
  Vector2 previousPosition_;
  Rect previousViewBounds_;
  Rect previousContentBounds_;
  EngineEvent<Vector2> onValueChanged_;
};

}  // namespace Engine
