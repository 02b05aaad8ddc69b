/*
 * Defines the shared function objects that SerializedTweener takes through its constructor: adders
 * combine a current value with an offset, and readers fetch that current value from a target. They
 * keep no state of their own. Being std::function objects at namespace scope, they are set up
 * during static initialisation, so static initialisers in other source files must not rely on
 * them.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerOps.hpp"

#include "engine/core/Transform.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Shadow.hpp"
#include "engine/ui/Text.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners::SerializedTweenerOps {

using Engine::Color;
using Engine::Handle;
using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;

namespace Add {
// Adds all channels, alpha included, with no clamp here.
const AddFunc<Color> color = [](const Color& a, const Color& b) { return a + b; };
const AddFunc<float> float_ = [](const float& a, const float& b) { return a + b; };
const AddFunc<Vector2> vector2 = [](const Vector2& a, const Vector2& b) { return a + b; };
const AddFunc<Vector3> vector3 = [](const Vector3& a, const Vector3& b) { return a + b; };
// Rotations combine by multiplication, and the order matters. SerializedTweener passes the current
// rotation as a and the stored one as b, so the stored rotation is applied within the current
// one's frame.
const AddFunc<Quaternion> quaternion = [](const Quaternion& a, const Quaternion& b) { return a * b; };
}  // namespace Add

namespace Extract {
const ExtractFunc<Color, Engine::Graphic> graphicColor = [](const Handle<Engine::Graphic>& t) { return t->color(); };
const ExtractFunc<float, Engine::CanvasGroup> groupFadeAlpha = [](const Handle<Engine::CanvasGroup>& t) {
  return t->alpha;
};
// Takes alpha out of the whole colour, since a Graphic has no separate alpha reader here, unlike
// the CanvasGroup above.
const ExtractFunc<float, Engine::Graphic> graphicColorAlpha = [](const Handle<Engine::Graphic>& t) {
  return t->color().a;
};
const ExtractFunc<float, Engine::Image> imageFillAmount = [](const Handle<Engine::Image>& t) {
  return t->fillAmount();
};
const ExtractFunc<Color, Engine::Light> lightColor = [](const Handle<Engine::Light>& t) { return t->color(); };
const ExtractFunc<float, Engine::Light> lightIntensity = [](const Handle<Engine::Light>& t) { return t->intensity(); };
const ExtractFunc<Vector2, Engine::RectTransform> anchoredPosition = [](const Handle<Engine::RectTransform>& t) {
  return t->anchoredPosition();
};
// The material is wrapped in a Handle so that a missing material goes through the handle's check
// too, and not just a missing renderer.
const ExtractFunc<Color, Engine::Renderer> rendererTint = [](const Handle<Engine::Renderer>& t) {
  return Handle<Engine::Material>(t->material())->color();
};
const ExtractFunc<Color, Engine::Shadow> shadowEffectColor = [](const Handle<Engine::Shadow>& t) {
  return t->effectColor;
};
const ExtractFunc<Color, Engine::SpriteRenderer> spriteViewColor = [](const Handle<Engine::SpriteRenderer>& t) {
  return t->color();
};
const ExtractFunc<Color, Engine::Text> textColor = [](const Handle<Engine::Text>& t) { return t->color(); };
// Gives angles per axis, which add component by component, whereas the rotation reader below
// returns a quaternion to be combined by product.
const ExtractFunc<Vector3, Engine::Transform> localEulerAngles = [](const Handle<Engine::Transform>& t) {
  return t->localEulerAngles();
};
// Relative to the parent; the position reader below gives the world position instead, so the two
// are interchangeable only when the parent adds no transform.
const ExtractFunc<Vector3, Engine::Transform> localPosition = [](const Handle<Engine::Transform>& t) {
  return t->localPosition();
};
const ExtractFunc<Vector3, Engine::Transform> localScale = [](const Handle<Engine::Transform>& t) {
  return t->localScale();
};
const ExtractFunc<Vector3, Engine::Transform> position = [](const Handle<Engine::Transform>& t) {
  return t->position();
};
// World rotation, unlike localEulerAngles above, so a mutator paired with it has to write world
// rotation as well.
const ExtractFunc<Quaternion, Engine::Transform> rotation = [](const Handle<Engine::Transform>& t) {
  return t->rotation();
};
}  // namespace Extract

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners::SerializedTweenerOps
