#pragma once
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/ElementBaseWithTarget.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Color.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"

// The blended elements over colours and alphas, each a linear blend (per channel for colours).
namespace Quillon::Services::Utils::StateToggleElement {

// A UI graphic's colour.
class GraphicColor : public ElementBaseWithTarget<Engine::Handle<Engine::Graphic>, Engine::Color> {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override { return _target; }
  Engine::Color Lerp(float percentage, const Engine::Color& from, const Engine::Color& to) override;
  void Apply(const Engine::Handle<Engine::Graphic>& target, const Engine::Color& value) override;
  Engine::Color Extract(const Engine::Handle<Engine::Graphic>& target) const override;
  using ElementBase::Lerp;
};

// A sprite view's colour.
class SpriteViewColor : public ElementBaseWithTarget<Engine::Handle<Engine::SpriteRenderer>, Engine::Color> {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override { return _target; }
  Engine::Color Lerp(float percentage, const Engine::Color& from, const Engine::Color& to) override;
  void Apply(const Engine::Handle<Engine::SpriteRenderer>& target, const Engine::Color& value) override;
  Engine::Color Extract(const Engine::Handle<Engine::SpriteRenderer>& target) const override;
  using ElementBase::Lerp;
};

// A UI group fade's alpha.
class GroupFadeAlpha : public ElementBaseWithTarget<Engine::Handle<Engine::CanvasGroup>, float> {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override { return _target; }
  float Lerp(float percentage, const float& from, const float& to) override;
  void Apply(const Engine::Handle<Engine::CanvasGroup>& target, const float& value) override;
  float Extract(const Engine::Handle<Engine::CanvasGroup>& target) const override;
  using ElementBase::Lerp;
};

}  // namespace Quillon::Services::Utils::StateToggleElement
