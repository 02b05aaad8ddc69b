#pragma once
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/LinearBlendElement.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector4.hpp"
#include "engine/ui/RectTransform.hpp"

// The blended elements over a UI rect's layout, each a linear blend of what it reads and writes.
namespace Quillon::Services::Utils::StateToggleElement {

// x of the anchored position (y kept).
class AnchoredPositionX : public LinearBlendElement<Engine::RectTransform, float> {
 public:
  void Apply(const Engine::Handle<Engine::RectTransform>& target, const float& value) override;
  float Extract(const Engine::Handle<Engine::RectTransform>& target) const override;
};

// y of the anchored position (x kept).
class AnchoredPositionY : public LinearBlendElement<Engine::RectTransform, float> {
 public:
  void Apply(const Engine::Handle<Engine::RectTransform>& target, const float& value) override;
  float Extract(const Engine::Handle<Engine::RectTransform>& target) const override;
};

// Both horizontal anchors set to the value (lower, then upper); the start is the lower anchor, so
// anchors that differ meet at the first update.
class RectLayoutSimpleAnchorsX : public LinearBlendElement<Engine::RectTransform, float> {
 public:
  void Apply(const Engine::Handle<Engine::RectTransform>& target, const float& value) override;
  float Extract(const Engine::Handle<Engine::RectTransform>& target) const override;
};

// Both vertical anchors set to the value (lower, then upper); the start is the lower anchor.
class RectLayoutSimpleAnchorsY : public LinearBlendElement<Engine::RectTransform, float> {
 public:
  void Apply(const Engine::Handle<Engine::RectTransform>& target, const float& value) override;
  float Extract(const Engine::Handle<Engine::RectTransform>& target) const override;
};

// The horizontal anchors as (lower, upper), written lower first.
class RectLayoutAnchorsX : public LinearBlendElement<Engine::RectTransform, Engine::Vector2> {
 public:
  void Apply(const Engine::Handle<Engine::RectTransform>& target, const Engine::Vector2& value) override;
  Engine::Vector2 Extract(const Engine::Handle<Engine::RectTransform>& target) const override;
};

// The vertical anchors as (lower, upper), written lower first.
class RectLayoutAnchorsY : public LinearBlendElement<Engine::RectTransform, Engine::Vector2> {
 public:
  void Apply(const Engine::Handle<Engine::RectTransform>& target, const Engine::Vector2& value) override;
  Engine::Vector2 Extract(const Engine::Handle<Engine::RectTransform>& target) const override;
};

// The offsets as (lower-left x, lower-left y, upper-right x, upper-right y), lower-left first.
class RectLayoutOffsets : public LinearBlendElement<Engine::RectTransform, Engine::Vector4> {
 public:
  void Apply(const Engine::Handle<Engine::RectTransform>& target, const Engine::Vector4& value) override;
  Engine::Vector4 Extract(const Engine::Handle<Engine::RectTransform>& target) const override;
};

// x of the lower-left offset.
class RectLayoutMinOffsetX : public LinearBlendElement<Engine::RectTransform, float> {
 public:
  void Apply(const Engine::Handle<Engine::RectTransform>& target, const float& value) override;
  float Extract(const Engine::Handle<Engine::RectTransform>& target) const override;
};

// y of the lower-left offset.
class RectLayoutMinOffsetY : public LinearBlendElement<Engine::RectTransform, float> {
 public:
  void Apply(const Engine::Handle<Engine::RectTransform>& target, const float& value) override;
  float Extract(const Engine::Handle<Engine::RectTransform>& target) const override;
};

// x of the upper-right offset.
class RectLayoutMaxOffsetX : public LinearBlendElement<Engine::RectTransform, float> {
 public:
  void Apply(const Engine::Handle<Engine::RectTransform>& target, const float& value) override;
  float Extract(const Engine::Handle<Engine::RectTransform>& target) const override;
};

// y of the upper-right offset.
class RectLayoutMaxOffsetY : public LinearBlendElement<Engine::RectTransform, float> {
 public:
  void Apply(const Engine::Handle<Engine::RectTransform>& target, const float& value) override;
  float Extract(const Engine::Handle<Engine::RectTransform>& target) const override;
};

// y of the pivot (x kept).
class RectLayoutPivotY : public LinearBlendElement<Engine::RectTransform, float> {
 public:
  void Apply(const Engine::Handle<Engine::RectTransform>& target, const float& value) override;
  float Extract(const Engine::Handle<Engine::RectTransform>& target) const override;
};

// The width, resized keeping the current anchors.
class RectLayoutSizeX : public LinearBlendElement<Engine::RectTransform, float> {
 public:
  void Apply(const Engine::Handle<Engine::RectTransform>& target, const float& value) override;
  float Extract(const Engine::Handle<Engine::RectTransform>& target) const override;
};

// The height, resized keeping the current anchors.
class RectLayoutSizeY : public LinearBlendElement<Engine::RectTransform, float> {
 public:
  void Apply(const Engine::Handle<Engine::RectTransform>& target, const float& value) override;
  float Extract(const Engine::Handle<Engine::RectTransform>& target) const override;
};

// (width, height), resized keeping the current anchors, width first.
class RectLayoutSize : public LinearBlendElement<Engine::RectTransform, Engine::Vector2> {
 public:
  void Apply(const Engine::Handle<Engine::RectTransform>& target, const Engine::Vector2& value) override;
  Engine::Vector2 Extract(const Engine::Handle<Engine::RectTransform>& target) const override;
};

}  // namespace Quillon::Services::Utils::StateToggleElement
