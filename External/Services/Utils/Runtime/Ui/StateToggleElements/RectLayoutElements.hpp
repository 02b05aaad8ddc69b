#pragma once
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/ElementBaseWithTarget.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector4.hpp"
#include "engine/ui/RectTransform.hpp"

// The blended elements over a UI rect's layout, each a linear blend of what it reads and writes.
namespace Quillon::Services::Utils::StateToggleElement {

// x of the anchored position (y kept).
class AnchoredPositionX : public ElementBaseWithTarget<Engine::Handle<Engine::RectTransform>, float> {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override { return _target; }
  float Lerp(float percentage, const float& from, const float& to) override;
  void Apply(const Engine::Handle<Engine::RectTransform>& target, const float& value) override;
  float Extract(const Engine::Handle<Engine::RectTransform>& target) const override;
  using ElementBase::Lerp;
};

// y of the anchored position (x kept).
class AnchoredPositionY : public ElementBaseWithTarget<Engine::Handle<Engine::RectTransform>, float> {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override { return _target; }
  float Lerp(float percentage, const float& from, const float& to) override;
  void Apply(const Engine::Handle<Engine::RectTransform>& target, const float& value) override;
  float Extract(const Engine::Handle<Engine::RectTransform>& target) const override;
  using ElementBase::Lerp;
};

// Both horizontal anchors set to the value (lower, then upper); the start is the lower anchor, so
// anchors that differ meet at the first update.
class RectLayoutSimpleAnchorsX : public ElementBaseWithTarget<Engine::Handle<Engine::RectTransform>, float> {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override { return _target; }
  float Lerp(float percentage, const float& from, const float& to) override;
  void Apply(const Engine::Handle<Engine::RectTransform>& target, const float& value) override;
  float Extract(const Engine::Handle<Engine::RectTransform>& target) const override;
  using ElementBase::Lerp;
};

// Both vertical anchors set to the value (lower, then upper); the start is the lower anchor.
class RectLayoutSimpleAnchorsY : public ElementBaseWithTarget<Engine::Handle<Engine::RectTransform>, float> {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override { return _target; }
  float Lerp(float percentage, const float& from, const float& to) override;
  void Apply(const Engine::Handle<Engine::RectTransform>& target, const float& value) override;
  float Extract(const Engine::Handle<Engine::RectTransform>& target) const override;
  using ElementBase::Lerp;
};

// The horizontal anchors as (lower, upper), written lower first.
class RectLayoutAnchorsX : public ElementBaseWithTarget<Engine::Handle<Engine::RectTransform>, Engine::Vector2> {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override { return _target; }
  Engine::Vector2 Lerp(float percentage, const Engine::Vector2& from, const Engine::Vector2& to) override;
  void Apply(const Engine::Handle<Engine::RectTransform>& target, const Engine::Vector2& value) override;
  Engine::Vector2 Extract(const Engine::Handle<Engine::RectTransform>& target) const override;
  using ElementBase::Lerp;
};

// The vertical anchors as (lower, upper), written lower first.
class RectLayoutAnchorsY : public ElementBaseWithTarget<Engine::Handle<Engine::RectTransform>, Engine::Vector2> {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override { return _target; }
  Engine::Vector2 Lerp(float percentage, const Engine::Vector2& from, const Engine::Vector2& to) override;
  void Apply(const Engine::Handle<Engine::RectTransform>& target, const Engine::Vector2& value) override;
  Engine::Vector2 Extract(const Engine::Handle<Engine::RectTransform>& target) const override;
  using ElementBase::Lerp;
};

// The offsets as (lower-left x, lower-left y, upper-right x, upper-right y), lower-left first.
class RectLayoutOffsets : public ElementBaseWithTarget<Engine::Handle<Engine::RectTransform>, Engine::Vector4> {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override { return _target; }
  Engine::Vector4 Lerp(float percentage, const Engine::Vector4& from, const Engine::Vector4& to) override;
  void Apply(const Engine::Handle<Engine::RectTransform>& target, const Engine::Vector4& value) override;
  Engine::Vector4 Extract(const Engine::Handle<Engine::RectTransform>& target) const override;
  using ElementBase::Lerp;
};

// x of the lower-left offset.
class RectLayoutMinOffsetX : public ElementBaseWithTarget<Engine::Handle<Engine::RectTransform>, float> {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override { return _target; }
  float Lerp(float percentage, const float& from, const float& to) override;
  void Apply(const Engine::Handle<Engine::RectTransform>& target, const float& value) override;
  float Extract(const Engine::Handle<Engine::RectTransform>& target) const override;
  using ElementBase::Lerp;
};

// y of the lower-left offset.
class RectLayoutMinOffsetY : public ElementBaseWithTarget<Engine::Handle<Engine::RectTransform>, float> {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override { return _target; }
  float Lerp(float percentage, const float& from, const float& to) override;
  void Apply(const Engine::Handle<Engine::RectTransform>& target, const float& value) override;
  float Extract(const Engine::Handle<Engine::RectTransform>& target) const override;
  using ElementBase::Lerp;
};

// x of the upper-right offset.
class RectLayoutMaxOffsetX : public ElementBaseWithTarget<Engine::Handle<Engine::RectTransform>, float> {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override { return _target; }
  float Lerp(float percentage, const float& from, const float& to) override;
  void Apply(const Engine::Handle<Engine::RectTransform>& target, const float& value) override;
  float Extract(const Engine::Handle<Engine::RectTransform>& target) const override;
  using ElementBase::Lerp;
};

// y of the upper-right offset.
class RectLayoutMaxOffsetY : public ElementBaseWithTarget<Engine::Handle<Engine::RectTransform>, float> {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override { return _target; }
  float Lerp(float percentage, const float& from, const float& to) override;
  void Apply(const Engine::Handle<Engine::RectTransform>& target, const float& value) override;
  float Extract(const Engine::Handle<Engine::RectTransform>& target) const override;
  using ElementBase::Lerp;
};

// y of the pivot (x kept).
class RectLayoutPivotY : public ElementBaseWithTarget<Engine::Handle<Engine::RectTransform>, float> {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override { return _target; }
  float Lerp(float percentage, const float& from, const float& to) override;
  void Apply(const Engine::Handle<Engine::RectTransform>& target, const float& value) override;
  float Extract(const Engine::Handle<Engine::RectTransform>& target) const override;
  using ElementBase::Lerp;
};

// The width, resized keeping the current anchors.
class RectLayoutSizeX : public ElementBaseWithTarget<Engine::Handle<Engine::RectTransform>, float> {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override { return _target; }
  float Lerp(float percentage, const float& from, const float& to) override;
  void Apply(const Engine::Handle<Engine::RectTransform>& target, const float& value) override;
  float Extract(const Engine::Handle<Engine::RectTransform>& target) const override;
  using ElementBase::Lerp;
};

// The height, resized keeping the current anchors.
class RectLayoutSizeY : public ElementBaseWithTarget<Engine::Handle<Engine::RectTransform>, float> {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override { return _target; }
  float Lerp(float percentage, const float& from, const float& to) override;
  void Apply(const Engine::Handle<Engine::RectTransform>& target, const float& value) override;
  float Extract(const Engine::Handle<Engine::RectTransform>& target) const override;
  using ElementBase::Lerp;
};

// (width, height), resized keeping the current anchors, width first.
class RectLayoutSize : public ElementBaseWithTarget<Engine::Handle<Engine::RectTransform>, Engine::Vector2> {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override { return _target; }
  Engine::Vector2 Lerp(float percentage, const Engine::Vector2& from, const Engine::Vector2& to) override;
  void Apply(const Engine::Handle<Engine::RectTransform>& target, const Engine::Vector2& value) override;
  Engine::Vector2 Extract(const Engine::Handle<Engine::RectTransform>& target) const override;
  using ElementBase::Lerp;
};

}  // namespace Quillon::Services::Utils::StateToggleElement
