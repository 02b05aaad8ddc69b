/*
 * Connects the blended elements to the engine properties they drive. Update passes each blended
 * value to Apply, and Extract supplies the start value through Current, which returns a default
 * for a missing target before Extract is reached.
 */
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/ColorElements.hpp"

namespace Quillon::Services::Utils::StateToggleElement {

using Engine::Color;
using Engine::Handle;

void GraphicColor::Apply(const Handle<Engine::Graphic>& target, const Color& value) { target->set_color(value); }
Color GraphicColor::Extract(const Handle<Engine::Graphic>& target) const { return target->color(); }

void SpriteViewColor::Apply(const Handle<Engine::SpriteRenderer>& target, const Color& value) {
  target->set_color(value);
}
Color SpriteViewColor::Extract(const Handle<Engine::SpriteRenderer>& target) const { return target->color(); }

// Fading from 1 to 0, a fraction of 0.25 arrives here as 0.75.
void GroupFadeAlpha::Apply(const Handle<Engine::CanvasGroup>& target, const float& value) { target->alpha = value; }
float GroupFadeAlpha::Extract(const Handle<Engine::CanvasGroup>& target) const { return target->alpha; }

}  // namespace Quillon::Services::Utils::StateToggleElement
