#include "External/Services/Utils/Runtime/Ui/StateToggleElements/ColorElements.hpp"

#include "engine/maths/Mathf.hpp"

namespace Quillon::Services::Utils::StateToggleElement {

using Engine::Color;
using Engine::Handle;

Color GraphicColor::Lerp(float percentage, const Color& from, const Color& to) {
  return Color::Lerp(from, to, percentage);
}
void GraphicColor::Apply(const Handle<Engine::Graphic>& target, const Color& value) { target->set_color(value); }
Color GraphicColor::Extract(const Handle<Engine::Graphic>& target) const { return target->color(); }

Color SpriteViewColor::Lerp(float percentage, const Color& from, const Color& to) {
  return Color::Lerp(from, to, percentage);
}
void SpriteViewColor::Apply(const Handle<Engine::SpriteRenderer>& target, const Color& value) {
  target->set_color(value);
}
Color SpriteViewColor::Extract(const Handle<Engine::SpriteRenderer>& target) const { return target->color(); }

float GroupFadeAlpha::Lerp(float percentage, const float& from, const float& to) {
  return Engine::Mathf::Lerp(from, to, percentage);
}
void GroupFadeAlpha::Apply(const Handle<Engine::CanvasGroup>& target, const float& value) { target->alpha = value; }
float GroupFadeAlpha::Extract(const Handle<Engine::CanvasGroup>& target) const { return target->alpha; }

}  // namespace Quillon::Services::Utils::StateToggleElement
