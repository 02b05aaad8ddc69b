/*
 * Reads and switches the sprite or pixel density of a picture. The two UI image elements also mark
 * the image dirty after the write; the sprite renderer element only sets the sprite.
 */
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/SpriteElements.hpp"

namespace Quillon::Services::Utils::StateToggleElement {

using Engine::Handle;
using Engine::Image;
using Engine::Sprite;

void ImageSprite::Apply(const Handle<Image>& target, const Handle<Sprite>& value) {
  target->set_sprite(value.get());
  // Marked after the new sprite is in place, so a rebuild that follows works from it.
  target->SetAllDirty();
}
Handle<Sprite> ImageSprite::Extract(const Handle<Image>& target) const { return target->sprite(); }

void ImagePixelsPerUnitMultiplier::Apply(const Handle<Image>& target, const float& value) {
  target->set_pixelsPerUnitMultiplier(value);
  target->SetAllDirty();
}
float ImagePixelsPerUnitMultiplier::Extract(const Handle<Image>& target) const {
  return target->pixelsPerUnitMultiplier();
}

void SpriteViewSprite::Apply(const Handle<Engine::SpriteRenderer>& target, const Handle<Sprite>& value) {
  target->set_sprite(value.get());
}
Handle<Sprite> SpriteViewSprite::Extract(const Handle<Engine::SpriteRenderer>& target) const {
  return target->sprite();
}

}  // namespace Quillon::Services::Utils::StateToggleElement
