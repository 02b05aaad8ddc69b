#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/CallbackBase.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Sprite.hpp"
#include "External/Services/Utils/Runtime/ICustomValidationServices.hpp"
#include <vector>

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks {

// Sets a sprite picked at random from _sprites; nothing for an empty list; a missing target throws. Validation reports an empty list.
class RandomSpriteInSpriteViewCallback final : public CallbackBase, public ICustomValidationServices {
 public:
  static constexpr std::string_view typeName = "RandomSpriteInSpriteViewCallback";

  bool shouldInvokeOnReset() const override { return true; }
  void invoke() override;
  bool isValid() const override;
  Engine::Handle<Engine::Object> getTarget() const override;
  // "No sprites defined!" (Critical_EmptyCollection) for an empty list, else nothing.
  Support::Seq<ValidationFinding> Validate() override;
  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Engine::SpriteRenderer> _renderer;
  std::vector<Engine::Handle<Engine::Sprite>> _sprites;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks
