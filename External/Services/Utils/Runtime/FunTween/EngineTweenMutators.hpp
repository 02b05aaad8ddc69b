#pragma once

#include "External/Services/Utils/Runtime/FunTween/Tween.hpp"
#include "External/Services/Utils/Runtime/Functional/Unit.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/maths/Color.hpp"
#include "engine/maths/Quaternion.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"

namespace Engine {
class CanvasGroup;
class Graphic;
class Image;
class Light;
class RectTransform;
class Renderer;
class Shadow;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace Engine

// The mutators that write tweened values into engine objects. Each writes the value, or with isRelative
// adds it to the property's current value read just before (a rotation is multiplied on the right).
// A destroyed or missing target is skipped silently; values are written unchecked.
namespace Fablet::engine::Tween::fun_tween::EngineTweenMutators {

template <class A, class T>
using Mutator = TweenMutator<A, Engine::Handle<T>>;

extern const Mutator<Engine::Vector3, Engine::Transform> position;
extern const Mutator<Engine::Vector3, Engine::Transform> localPosition;
extern const Mutator<Engine::Vector3, Engine::Transform> localScale;
extern const Mutator<Engine::Vector3, Engine::Transform> localEulerAngles;
extern const Mutator<Engine::Quaternion, Engine::Transform> rotation;
extern const Mutator<Engine::Vector2, Engine::RectTransform> anchoredPosition;
extern const Mutator<Engine::Color, Engine::Graphic> graphicColor;
// Alpha only; red, green and blue are kept.
extern const Mutator<float, Engine::Graphic> graphicColorAlpha;
extern const Mutator<float, Engine::CanvasGroup> groupFadeAlpha;
// The scene's fog; no target, always written.
extern const TweenMutator<Engine::Color, Quillon::Services::Functional::Unit> globalFogColor;
extern const TweenMutator<float, Quillon::Services::Functional::Unit> globalFogDensity;
extern const Mutator<Engine::Color, Engine::Light> lightColor;
extern const Mutator<float, Engine::Light> lightIntensity;
// The main colour of every material of the renderer, on its own material instances.
extern const Mutator<Engine::Color, Engine::Renderer> rendererTint;
extern const Mutator<Engine::Color, Engine::SpriteRenderer> spriteViewColor;
extern const Mutator<Engine::Color, Engine::Text> textColor;
extern const Mutator<float, Engine::Image> imageFillAmount;
extern const Mutator<Engine::Color, Engine::Shadow> shadowEffectColor;

// True when o is null or destroyed.
bool dead(const Engine::Handle<Engine::Object>& o);

}  // namespace Fablet::engine::Tween::fun_tween::EngineTweenMutators
