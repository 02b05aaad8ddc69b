/*
 * Changes a sprite's alpha by reading the whole colour and writing it back.
 */
#include "External/Services/Utils/Runtime/Exts.SpriteViewExts.hpp"

namespace Exts::SpriteViewExts {

void ChangeAlpha(Engine::SpriteRenderer& spriteView, float alpha) {
  Engine::Color color = spriteView.color();
  color.a = alpha;
  spriteView.set_color(color);
}

}  // namespace Exts::SpriteViewExts
