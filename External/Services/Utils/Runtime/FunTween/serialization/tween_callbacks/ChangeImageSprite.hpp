/*
 * A callback that swaps an image's sprite: CallbackBase decides when it fires, and this type
 * supplies the action, the validity check and the target.
 */
#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/CallbackBase.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks {

// Sets a UI image's sprite; a missing image throws.
class ChangeImageSprite final : public CallbackBase {
 public:
  static constexpr std::string_view typeName = "ChangeImageSprite";

  // A reset sets the same _sprite as a normal pass; the image's earlier sprite is not remembered.
  bool shouldInvokeOnReset() const override { return true; }
  void invoke() override;
  bool isValid() const override;
  Engine::Handle<Engine::Object> getTarget() const override;
  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Engine::Image> _image;
  Engine::Handle<Engine::Sprite> _sprite;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks
