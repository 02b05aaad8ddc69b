/*
 * Puts the stored sprite on the image when fired. isValid asks for both to be alive, while invoke
 * passes on whatever the sprite handle yields.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/ChangeImageSprite.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks {

void ChangeImageSprite::invoke() { _image->set_sprite(_sprite.get()); }
bool ChangeImageSprite::isValid() const { return _image.alive() && _sprite.alive(); }
Engine::Handle<Engine::Object> ChangeImageSprite::getTarget() const { return _image; }

void ChangeImageSprite::VisitFields(Engine::FieldVisitor& v) {
  // Visits the direction setting, which the base class holds; without this call it would be left
  // out.
  CallbackBase::VisitFields(v);
  v("_image", _image);
  v("_sprite", _sprite);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks
