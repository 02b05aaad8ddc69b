#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/ui/AspectMode.hpp"
#include "engine/ui/DrivenRectTransformTracker.hpp"
#include "engine/ui/ILayoutElement.hpp"

namespace Engine {
class RectTransform;
}  // namespace Engine

// Sizes its own rect to the aspect of the picture it shows (a kind says which picture); reports the
// rect's own size to layout. Work asked for in a layout pass runs on the next frame.
class AspectRatioFitterBase : public Engine::Behaviour, public Engine::ILayoutElement, public Engine::ILayoutController {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "AspectRatioFitterBase";

  Engine::AspectMode aspectMode() const { return m_AspectMode; }
  // A different mode refits at once.
  void set_aspectMode(Engine::AspectMode mode);
  // The own rect (fetched again once the cache is no live object).
  Engine::RectTransform* rectLayout();

  // Refits the rect to the picture now; does nothing while inactive.
  void UpdateRect();
  void SetDirty() { UpdateRect(); }
  // The size delta along the axis that makes the rect `size` long under its anchors in the parent.
  float GetSizeDeltaToProduceSize(float size, int32_t axis);

  void OnEnable() override { UpdateRect(); }
  void OnDisable() override;
  void Update() override;
  void OnRectTransformDimensionsChange() override { UpdateRect(); }

  void CalculateLayoutInputHorizontal() override { UpdateRect(); }
  void CalculateLayoutInputVertical() override { UpdateRect(); }
  void SetLayoutHorizontal() override { DelaySetDirty(); }
  void SetLayoutVertical() override { DelaySetDirty(); }
  float minWidth() const override;
  float preferredWidth() const override { return minWidth(); }
  float flexibleWidth() const override { return -1; }
  float minHeight() const override;
  float preferredHeight() const override { return minHeight(); }
  float flexibleHeight() const override { return -1; }
  int32_t layoutPriority() const override { return 0; }

  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  AspectRatioFitterBase() = default;
  // The shown picture's width and height, (1, 1) without a picture.
  virtual Engine::Vector2 PictureSize() = 0;

 private:
  void DelaySetDirty();
  Engine::Vector2 ParentSize();

  Engine::AspectMode m_AspectMode = Engine::AspectMode::None;
  Engine::Handle<Engine::RectTransform> m_Rect;
  bool m_DelayedSetDirty = false;
  Engine::DrivenRectTransformTracker m_Tracker;
};
