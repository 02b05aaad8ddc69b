/*
 * Shows a randomly picked sprite on a renderer. isValid asks for both a live renderer and a list
 * that is not empty, while Validate reports only the list.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/RandomSpriteInSpriteViewCallback.hpp"

#include "External/Services/Utils/Runtime/Extensions.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks {

void RandomSpriteInSpriteViewCallback::invoke() {
  auto sprite = Quillon::Services::Utils::Extensions::RandomItemSafe(_sprites);
  // An empty list yields no item, and the renderer is then not touched at all.
  if (sprite.isSome()) _renderer->set_sprite(sprite.unsafeGet().get());
}
bool RandomSpriteInSpriteViewCallback::isValid() const { return _renderer.alive() && !_sprites.empty(); }
Engine::Handle<Engine::Object> RandomSpriteInSpriteViewCallback::getTarget() const { return _renderer; }

Support::Seq<ValidationFinding> RandomSpriteInSpriteViewCallback::Validate() {
  if (!_sprites.empty()) return {};
  // The finding carries the renderer as its object, which ties the message to the callback's
  // target.
  return Support::Seq<ValidationFinding>::Of(
      {ValidationFinding{"No sprites defined!", _renderer.get(), ErrorCategory::Critical_EmptyCollection}});
}

void RandomSpriteInSpriteViewCallback::VisitFields(Engine::FieldVisitor& v) {
  CallbackBase::VisitFields(v);
  v("_renderer", _renderer);
  v("_sprites", _sprites);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks
