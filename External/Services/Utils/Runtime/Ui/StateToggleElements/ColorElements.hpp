#pragma once
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/LinearBlendElement.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Color.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"

// The blended elements over colours and alphas, each a linear blend (per channel for colours).
namespace Quillon::Services::Utils::StateToggleElement {

// A UI graphic's colour.
class GraphicColor : public LinearBlendElement<Engine::Graphic, Engine::Color> {
 public:
  void Apply(const Engine::Handle<Engine::Graphic>& target, const Engine::Color& value) override;
  Engine::Color Extract(const Engine::Handle<Engine::Graphic>& target) const override;
};

// A sprite view's colour.
class SpriteViewColor : public LinearBlendElement<Engine::SpriteRenderer, Engine::Color> {
 public:
  void Apply(const Engine::Handle<Engine::SpriteRenderer>& target, const Engine::Color& value) override;
  Engine::Color Extract(const Engine::Handle<Engine::SpriteRenderer>& target) const override;
};

// A UI group fade's alpha.
class GroupFadeAlpha : public LinearBlendElement<Engine::CanvasGroup, float> {
 public:
  void Apply(const Engine::Handle<Engine::CanvasGroup>& target, const float& value) override;
  float Extract(const Engine::Handle<Engine::CanvasGroup>& target) const override;
};

}  // namespace Quillon::Services::Utils::StateToggleElement
