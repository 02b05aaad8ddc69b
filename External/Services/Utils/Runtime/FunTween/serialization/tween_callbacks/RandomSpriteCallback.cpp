/*
 * Picks a sprite from the list and puts it on the target, for two target kinds that share one
 * template. Validation reports an empty list as a finding, while running the callback tolerates
 * it.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/RandomSpriteCallback.hpp"

#include "External/Services/Utils/Runtime/Extensions.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks::detail {

template <class T>
void RandomSpriteCallback<T>::invoke() {
  // An empty list gives no item, so the target is left untouched and a missing one is not even
  // dereferenced.
  auto sprite = Quillon::Services::Utils::Extensions::RandomItemSafe(_sprites);
  if (sprite.isSome()) _renderer->set_sprite(sprite.unsafeGet().get());
}

template <class T>
bool RandomSpriteCallback<T>::isValid() const {
  return _renderer.alive() && !_sprites.empty();
}

template <class T>
Support::Seq<ValidationFinding> RandomSpriteCallback<T>::Validate() {
  if (!_sprites.empty()) return {};
  return Support::Seq<ValidationFinding>::Of(
      {ValidationFinding{"No sprites defined!", _renderer.get(), ErrorCategory::Critical_EmptyCollection}});
}

template <class T>
void RandomSpriteCallback<T>::VisitFields(Engine::FieldVisitor& v) {
  CallbackBase::VisitFields(v);
  v("_renderer", _renderer);
  v("_sprites", _sprites);
}

// The member bodies exist only in this .cpp, so a new target kind needs its own instantiation here
// or linking fails.
template class RandomSpriteCallback<Engine::Image>;
template class RandomSpriteCallback<Engine::SpriteRenderer>;

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks::detail
