/*
 * Writes tweened values into engine objects and global render settings. Each mutator takes a
 * value, a target and a flag that chooses between replacing the current value and combining with
 * it. Those with a Handle look up the live object on every call and do nothing once it is gone.
 * Property and FieldOf generate the mutators that set or add to one whole member; the rest are
 * written out because they combine differently, change one channel, visit several materials or
 * have no target object.
 */
#include "External/Services/Utils/Runtime/FunTween/EngineTweenMutators.hpp"

#include "engine/core/Transform.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Shadow.hpp"
#include "engine/ui/Text.hpp"

namespace Fablet::engine::Tween::fun_tween::EngineTweenMutators {

using Engine::Color;
using Engine::Handle;
using Engine::Vector3;
using Quillon::Services::Functional::Unit;

namespace {

// Every mutator is made from a plain function, which a runner's hot state calls as such (see Tweener).

// A mutator of one property: the value, or the current value plus the value.
template <class A, class T, auto Get, auto Set>
Mutator<A, T> Property() {
  // The unary plus turns the lambda into a plain function pointer. That works only without
  // captures, which is why the getter and setter are template arguments. A relative call adds to
  // whatever the target holds at that moment, so calls accumulate: 0.2 passed twice moves the
  // property by 0.4, and callers must pass steps, not running totals.
  return +[](const A& value, const Handle<T>& target, bool isRelative) {
    T* live = target.get();
    if (!live) return;
    (live->*Set)(isRelative ? (live->*Get)() + value : value);
  };
}

// The same over a public field.
template <class A, class T, auto Field>
Mutator<A, T> FieldOf() {
  return +[](const A& value, const Handle<T>& target, bool isRelative) {
    T* live = target.get();
    if (!live) return;
    // Assigns the member directly, for targets that expose a field and not a getter and setter
    // pair.
    live->*Field = isRelative ? live->*Field + value : value;
  };
}

}  // namespace

// Takes the base Object handle, so one function serves targets of different types.
bool dead(const Handle<Engine::Object>& o) { return !o.alive(); }

const Mutator<Vector3, Engine::Transform> position =
    Property<Vector3, Engine::Transform, &Engine::Transform::position, &Engine::Transform::set_position>();
const Mutator<Vector3, Engine::Transform> localPosition =
    Property<Vector3, Engine::Transform, &Engine::Transform::localPosition, &Engine::Transform::set_localPosition>();
const Mutator<Vector3, Engine::Transform> localScale =
    Property<Vector3, Engine::Transform, &Engine::Transform::localScale, &Engine::Transform::set_localScale>();
const Mutator<Vector3, Engine::Transform> localEulerAngles =
    Property<Vector3, Engine::Transform, &Engine::Transform::localEulerAngles,
             &Engine::Transform::set_localEulerAngles>();

// Written out because rotations combine by multiplication, where Property would add. The order of
// the factors matters, as a quaternion product is not commutative.
const Mutator<Engine::Quaternion, Engine::Transform> rotation =
    +[](const Engine::Quaternion& value, const Handle<Engine::Transform>& target, bool isRelative) {
      Engine::Transform* live = target.get();
      if (!live) return;
      live->set_rotation(isRelative ? live->rotation() * value : value);
    };

const Mutator<Engine::Vector2, Engine::RectTransform> anchoredPosition =
    Property<Engine::Vector2, Engine::RectTransform, &Engine::RectTransform::anchoredPosition,
             &Engine::RectTransform::set_anchoredPosition>();

const Mutator<Color, Engine::Graphic> graphicColor =
    Property<Color, Engine::Graphic, &Engine::Graphic::color, &Engine::Graphic::set_color>();

const Mutator<float, Engine::Graphic> graphicColorAlpha =
    +[](const float& value, const Handle<Engine::Graphic>& target, bool isRelative) {
      Engine::Graphic* live = target.get();
      if (!live) return;
      // Reads the whole colour so that red, green and blue are written back unchanged; only alpha
      // is replaced or raised. The sum is not clamped here.
      Color color = live->color();
      color.a = isRelative ? color.a + value : value;
      live->set_color(color);
    };

const Mutator<float, Engine::CanvasGroup> groupFadeAlpha = FieldOf<float, Engine::CanvasGroup, &Engine::CanvasGroup::alpha>();

// Fog belongs to the global render settings, so the target is an empty Unit and there is no handle
// to check. Absolute writes from two tweens overwrite each other, and the later call wins.
const TweenMutator<Color, Unit> globalFogColor = +[](const Color& value, const Unit&, bool isRelative) {
  Engine::RenderSettings::set_fogColor(isRelative ? Engine::RenderSettings::fogColor() + value : value);
};

const TweenMutator<float, Unit> globalFogDensity = +[](const float& value, const Unit&, bool isRelative) {
  Engine::RenderSettings::set_fogDensity(isRelative ? Engine::RenderSettings::fogDensity() + value : value);
};

const Mutator<Color, Engine::Light> lightColor =
    Property<Color, Engine::Light, &Engine::Light::color, &Engine::Light::set_color>();
const Mutator<float, Engine::Light> lightIntensity =
    Property<float, Engine::Light, &Engine::Light::intensity, &Engine::Light::set_intensity>();

const Mutator<Color, Engine::Renderer> rendererTint =
    +[](const Color& value, const Handle<Engine::Renderer>& target, bool isRelative) {
      Engine::Renderer* live = target.get();
      if (!live) return;
      // An absolute value gives every material the same colour. A relative one is added to each
      // material's own colour, so materials that started out different stay different. Null
      // entries are skipped.
      for (Engine::Material* material : live->materials()) {
        if (material) material->set_color(isRelative ? material->color() + value : value);
      }
    };

const Mutator<Color, Engine::SpriteRenderer> spriteViewColor =
    Property<Color, Engine::SpriteRenderer, &Engine::SpriteRenderer::color, &Engine::SpriteRenderer::set_color>();

const Mutator<Color, Engine::Text> textColor =
    Property<Color, Engine::Text, &Engine::Text::color, &Engine::Text::set_color>();

const Mutator<float, Engine::Image> imageFillAmount =
    Property<float, Engine::Image, &Engine::Image::fillAmount, &Engine::Image::set_fillAmount>();

// effectColor is a public field like the alpha of CanvasGroup, hence FieldOf and not Property.
const Mutator<Color, Engine::Shadow> shadowEffectColor = FieldOf<Color, Engine::Shadow, &Engine::Shadow::effectColor>();

}  // namespace Fablet::engine::Tween::fun_tween::EngineTweenMutators
