#pragma once
#include <functional>

#include "engine/core/Handle.hpp"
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

// The operation tables of the component-based stored tweeners: sums of values and readers of a
// target's current value. A reader throws MissingReferenceError on a missing target.
namespace Fablet::engine::Tween::fun_tween::serialization::tweeners::SerializedTweenerOps {

template <class A>
using AddFunc = std::function<A(const A& a, const A& b)>;
template <class A, class T>
using ExtractFunc = std::function<A(const Engine::Handle<T>& target)>;

namespace Add {
extern const AddFunc<Engine::Color> color;
extern const AddFunc<float> float_;
extern const AddFunc<Engine::Vector2> vector2;
extern const AddFunc<Engine::Vector3> vector3;
// The product a · b.
extern const AddFunc<Engine::Quaternion> quaternion;
}  // namespace Add

namespace Extract {
extern const ExtractFunc<Engine::Color, Engine::Graphic> graphicColor;
extern const ExtractFunc<float, Engine::CanvasGroup> groupFadeAlpha;
extern const ExtractFunc<float, Engine::Graphic> graphicColorAlpha;
extern const ExtractFunc<float, Engine::Image> imageFillAmount;
extern const ExtractFunc<Engine::Color, Engine::Light> lightColor;
extern const ExtractFunc<float, Engine::Light> lightIntensity;
extern const ExtractFunc<Engine::Vector2, Engine::RectTransform> anchoredPosition;
// The main colour of the renderer's own material.
extern const ExtractFunc<Engine::Color, Engine::Renderer> rendererTint;
extern const ExtractFunc<Engine::Color, Engine::Shadow> shadowEffectColor;
extern const ExtractFunc<Engine::Color, Engine::SpriteRenderer> spriteViewColor;
extern const ExtractFunc<Engine::Color, Engine::Text> textColor;
extern const ExtractFunc<Engine::Vector3, Engine::Transform> localEulerAngles;
extern const ExtractFunc<Engine::Vector3, Engine::Transform> localPosition;
extern const ExtractFunc<Engine::Vector3, Engine::Transform> localScale;
extern const ExtractFunc<Engine::Vector3, Engine::Transform> position;
extern const ExtractFunc<Engine::Quaternion, Engine::Transform> rotation;
}  // namespace Extract

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners::SerializedTweenerOps
