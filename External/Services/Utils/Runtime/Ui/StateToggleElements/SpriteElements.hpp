#pragma once
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/ElementBaseInstantEffect.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"

// The elements that switch a picture: the destination once the fraction is above 0.01.
namespace Quillon::Services::Utils::StateToggleElement {

// A UI image's sprite; the image is then marked fully dirty.
class ImageSprite : public ElementBaseInstantEffect<Engine::Handle<Engine::Image>, Engine::Handle<Engine::Sprite>> {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override { return _target; }
  void Apply(const Engine::Handle<Engine::Image>& target, const Engine::Handle<Engine::Sprite>& value) override;
  Engine::Handle<Engine::Sprite> Extract(const Engine::Handle<Engine::Image>& target) const override;
};

// A UI image's pixels-per-unit multiplier, switched like a sprite; the image is then marked fully dirty.
class ImagePixelsPerUnitMultiplier : public ElementBaseInstantEffect<Engine::Handle<Engine::Image>, float> {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override { return _target; }
  void Apply(const Engine::Handle<Engine::Image>& target, const float& value) override;
  float Extract(const Engine::Handle<Engine::Image>& target) const override;
};

// A sprite view's sprite.
class SpriteViewSprite
    : public ElementBaseInstantEffect<Engine::Handle<Engine::SpriteRenderer>, Engine::Handle<Engine::Sprite>> {
 public:
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override { return _target; }
  void Apply(const Engine::Handle<Engine::SpriteRenderer>& target,
             const Engine::Handle<Engine::Sprite>& value) override;
  Engine::Handle<Engine::Sprite> Extract(const Engine::Handle<Engine::SpriteRenderer>& target) const override;
};

}  // namespace Quillon::Services::Utils::StateToggleElement
