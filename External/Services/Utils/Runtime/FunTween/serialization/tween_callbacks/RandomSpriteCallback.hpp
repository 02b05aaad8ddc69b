#pragma once
#include <string_view>
#include <vector>

#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/CallbackBase.hpp"
#include "External/Services/Utils/Runtime/ICustomValidationServices.hpp"
#include "engine/render/Sprite.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks::detail {

// The random-sprite callbacks over a target kind T with set_sprite (instantiated in the .cpp for the
// UI image and the sprite view): sets a sprite picked at random from _sprites, nothing for an empty
// list; a missing target throws.
template <class T>
class RandomSpriteCallback : public CallbackBase, public ICustomValidationServices {
 public:
  bool shouldInvokeOnReset() const override { return true; }
  void invoke() override;
  // The target is alive and the list is not empty.
  bool isValid() const override;
  Engine::Handle<Engine::Object> getTarget() const override { return _renderer; }
  // "No sprites defined!" (Critical_EmptyCollection) for an empty list, else nothing.
  Support::Seq<ValidationFinding> Validate() override;
  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<T> _renderer;
  std::vector<Engine::Handle<Engine::Sprite>> _sprites;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks::detail
