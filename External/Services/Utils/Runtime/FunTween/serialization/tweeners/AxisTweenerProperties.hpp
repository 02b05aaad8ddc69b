#pragma once

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerV2Base.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/RectTransform.hpp"

// Added names: the vector properties the axis tweeners (AxisTweener.hpp) move, each with the editor
// colour of its family.
namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// The property a target of kind T reads with get and writes with set; both throw on a missing target.
template <class T, class V, V (T::*get)() const, void (T::*set)(V), const Engine::Color& color>
struct VectorProperty {
  using Target = T;
  using Vector = V;
  static constexpr Engine::Color editorColor = color;
  static Vector Get(const Engine::Handle<Target>& target) { return (*target.*get)(); }
  static void Set(const Engine::Handle<Target>& target, const Vector& value) { (*target.*set)(value); }
};

namespace detail {
// The editor palette, the same for every target kind.
using Palette = SerializedTweenerV2Base<Engine::Transform>;
}  // namespace detail

using LocalPositionProperty = VectorProperty<Engine::Transform, Engine::Vector3, &Engine::Transform::localPosition,
                                             &Engine::Transform::set_localPosition, detail::Palette::cPosition>;
using LocalScaleProperty = VectorProperty<Engine::Transform, Engine::Vector3, &Engine::Transform::localScale,
                                          &Engine::Transform::set_localScale, detail::Palette::cScale>;
// In degrees.
using LocalEulerAnglesProperty =
    VectorProperty<Engine::Transform, Engine::Vector3, &Engine::Transform::localEulerAngles,
                   &Engine::Transform::set_localEulerAngles, detail::Palette::cRotation>;
using AnchoredPositionProperty =
    VectorProperty<Engine::RectTransform, Engine::Vector2, &Engine::RectTransform::anchoredPosition,
                   &Engine::RectTransform::set_anchoredPosition, detail::Palette::cPosition>;
using PivotProperty = VectorProperty<Engine::RectTransform, Engine::Vector2, &Engine::RectTransform::pivot,
                                     &Engine::RectTransform::set_pivot, detail::Palette::cPosition>;
using SizeDeltaProperty = VectorProperty<Engine::RectTransform, Engine::Vector2, &Engine::RectTransform::sizeDelta,
                                         &Engine::RectTransform::set_sizeDelta, detail::Palette::cAnchors>;
// A sprite view's drawn size.
using SpriteViewSizeProperty = VectorProperty<Engine::SpriteRenderer, Engine::Vector2, &Engine::SpriteRenderer::size,
                                              &Engine::SpriteRenderer::set_size, detail::Palette::cScale>;

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
