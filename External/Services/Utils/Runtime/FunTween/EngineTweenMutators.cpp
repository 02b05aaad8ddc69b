#include "External/Services/Utils/Runtime/FunTween/EngineTweenMutators.hpp"

#include "engine/core/Transform.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Fablet::engine::Tween::fun_tween::EngineTweenMutators {

using Engine::Color;
using Engine::Handle;
using Engine::Vector3;
using Quillon::Services::Functional::Unit;

namespace {

// A mutator of one property: the value, or the current value plus the value.
template <class A, class T, auto Get, auto Set>
Mutator<A, T> Property() {
  return [](const A& value, const Handle<T>& target, bool isRelative) {
    T* live = target.get();
    if (!live) return;
    (live->*Set)(isRelative ? (live->*Get)() + value : value);
  };
}

}  // namespace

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

const Mutator<Engine::Quaternion, Engine::Transform> rotation =
    [](const Engine::Quaternion& value, const Handle<Engine::Transform>& target, bool isRelative) {
      Engine::Transform* live = target.get();
      if (!live) return;
      live->set_rotation(isRelative ? live->rotation() * value : value);
    };

const TweenMutator<Color, Unit> globalFogColor = [](const Color& value, const Unit&, bool isRelative) {
  Engine::RenderSettings::set_fogColor(isRelative ? Engine::RenderSettings::fogColor() + value : value);
};

const TweenMutator<float, Unit> globalFogDensity = [](const float& value, const Unit&, bool isRelative) {
  Engine::RenderSettings::set_fogDensity(isRelative ? Engine::RenderSettings::fogDensity() + value : value);
};

const Mutator<Color, Engine::Light> lightColor =
    Property<Color, Engine::Light, &Engine::Light::color, &Engine::Light::set_color>();
const Mutator<float, Engine::Light> lightIntensity =
    Property<float, Engine::Light, &Engine::Light::intensity, &Engine::Light::set_intensity>();

const Mutator<Color, Engine::Renderer> rendererTint = [](const Color& value, const Handle<Engine::Renderer>& target,
                                                         bool isRelative) {
  Engine::Renderer* live = target.get();
  if (!live) return;
  for (Engine::Material* material : live->materials()) {
    if (material) material->set_color(isRelative ? material->color() + value : value);
  }
};

const Mutator<Color, Engine::SpriteRenderer> spriteViewColor =
    Property<Color, Engine::SpriteRenderer, &Engine::SpriteRenderer::color, &Engine::SpriteRenderer::set_color>();

}  // namespace Fablet::engine::Tween::fun_tween::EngineTweenMutators
