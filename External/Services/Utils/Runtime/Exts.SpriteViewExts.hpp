#pragma once
#include "engine/render/SpriteRenderer.hpp"

namespace Exts::SpriteViewExts {

// The sprite view's colour with the given alpha.
void ChangeAlpha(Engine::SpriteRenderer& spriteView, float alpha);

}  // namespace Exts::SpriteViewExts
