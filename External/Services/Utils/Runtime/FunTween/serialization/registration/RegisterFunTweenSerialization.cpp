/*
 * Registers the tween types that stored data can name, each under its full type name. Components
 * go into the registry the caller passes in, while timeline elements and complex eases go into the
 * current type registry of their own base type. Three small helpers hide that difference, so
 * picking the right helper for a type decides where its name can be found. The registration has to
 * come before any stored data that names these types is read.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/registration/RegisterFunTweenSerialization.hpp"

#include "External/Services/Utils/Runtime/FunTween/serialization/eases/ComplexEase_Curve.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/eases/ComplexEase_Punch.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/eases/ComplexEase_Shake.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/eases/Ease_Curve.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/eases/Ease_Punch.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/manager/FunTweenManagerV2.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/manager/NestedTweenManager.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/sequences/FunTweenTimeline.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/sequences/TimelineReference.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/Callback_EngineEvent.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/ChangeImageSprite.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/EnableBehaviourCallback.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/EnableRendererCallback.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/EnableSceneObjectCallback.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/ParticlesPlay.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/ParticlesStop.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/RandomNumberInRangeText3DCallback.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/RandomNumberInRangeTextCallback.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/RandomSpriteInImageCallback.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/RandomSpriteInSpriteViewCallback.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/TweenManagerCallback.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/AnchoredPosition.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/AnchoredPositionX.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/AnchoredPositionY.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/GraphicColor.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/GroupFadeAlpha.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/ImageAlpha.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/ImageColor.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/ImageFillAmount.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/LocalPosition.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/LocalPositionX.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/LocalPositionXY.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/LocalPositionY.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/LocalPositionZ.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/LocalRotation.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/LocalRotation2D.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/LocalRotationX.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/LocalRotationY.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/LocalRotationZ.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/LocalScale.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/LocalScaleX.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/LocalScaleY.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/LocalScaleZ.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/MaterialColor.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/PivotY.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/PositionBetweenTargets.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/PositionBetweenTargetsXY.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/RectLayoutAnchorsX.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/RectLayoutAnchorsY.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/RectLayoutOffsetMax.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/RectLayoutOffsetMin.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/RectLayoutSimpleAnchors.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/RectLayoutSimpleAnchorsX.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/RectLayoutSimpleAnchorsY.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/RectLayoutSize.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/RectLayoutSizeX.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/RectLayoutSizeY.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/RectSizeBetweenTargets.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/ScaleBetweenTargets.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/ScrollViewNormalizedPosition.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SoundSourceVolume.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SpriteViewColor.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SpriteViewSizeX.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SpriteViewSizeY.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/UpdateLayout.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/data/TypeRegistry.hpp"
#include "support/TypeName.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization {

namespace {

// Every kind is stored under its full type name.
template <class T>
void Component(Engine::ComponentRegistry& registry) {
  // The key comes from the type itself, so a change to a type's declared name also changes the
  // key, and data stored under the old one no longer matches.
  registry.Register<T>(Support::TypeName<T>::fullName());
}
template <class T>
void Element() {
  // The registry is picked by the base class, not by T, so all element kinds share one set of
  // names. This helper is unrelated to SerializedTweenTimelineV2::Element, the placement that
  // holds such an object.
  Engine::TypeRegistry<manager::ISerializedTweenTimelineElementBase>::current().Register<T>(
      Support::TypeName<T>::fullName());
}
template <class T>
void ComplexEase() {
  // Complex eases have a registry apart from the elements, so a name added here does not make the
  // type available as a timeline element.
  Engine::TypeRegistry<eases::SerializedEaseV2::IComplexSerializedEase>::current().Register<T>(
      Support::TypeName<T>::fullName());
}

}  // namespace

// The parameter covers components only. The other two helpers reach their registries through
// current(), so this call also changes state outside its argument, and the intended registries
// must be the current ones when it runs.
void RegisterFunTweenSerialization(Engine::ComponentRegistry& registry) {
  // Ease_Curve and ComplexEase_Curve are separate types with separate homes: the first is a
  // component, the second a complex ease. Punch likewise has both forms here, while Shake has only
  // the complex one.
  Component<eases::Ease_Curve>(registry);
  Component<eases::Ease_Punch>(registry);
  ComplexEase<eases::ComplexEase_Curve>();
  ComplexEase<eases::ComplexEase_Punch>();
  ComplexEase<eases::ComplexEase_Shake>();
  // From here to RandomSpriteInSpriteViewCallback each entry is a timeline element, something the
  // _element field of a placement can hold. A new tweener or callback of that kind needs its own
  // line in this run.
  Element<tweeners::AnchoredPosition>();
  Element<tweeners::AnchoredPositionX>();
  Element<tweeners::AnchoredPositionY>();
  Element<tweeners::PivotY>();
  Element<tweeners::RectLayoutOffsetMin>();
  Element<tweeners::RectLayoutOffsetMax>();
  Element<tweeners::RectLayoutSize>();
  Element<tweeners::RectLayoutSizeX>();
  Element<tweeners::RectLayoutSizeY>();
  // A registration covers exactly one type: the entry for both axes does not stand in for the X
  // and Y kinds, which have their own lines.
  Element<tweeners::RectLayoutSimpleAnchors>();
  Element<tweeners::RectLayoutSimpleAnchorsX>();
  Element<tweeners::RectLayoutAnchorsX>();
  Element<tweeners::RectLayoutSimpleAnchorsY>();
  Element<tweeners::RectLayoutAnchorsY>();
  Element<tweeners::ScrollViewNormalizedPosition>();
  // The whole position, the XY pair and the single axes are five types with five keys. Dropping
  // the XY line, for example, would leave the other four working and only data that names
  // LocalPositionXY without an entry.
  Element<tweeners::LocalPosition>();
  Element<tweeners::LocalPositionXY>();
  Element<tweeners::LocalPositionX>();
  Element<tweeners::LocalPositionY>();
  Element<tweeners::LocalPositionZ>();
  Element<tweeners::LocalScale>();
  Element<tweeners::LocalScaleX>();
  Element<tweeners::LocalScaleY>();
  Element<tweeners::LocalScaleZ>();
  // The single-axis and 2D rotations are listed here; LocalRotation itself is registered further
  // down, after the between-targets kinds.
  Element<tweeners::LocalRotationX>();
  Element<tweeners::LocalRotationY>();
  Element<tweeners::LocalRotationZ>();
  Element<tweeners::LocalRotation2D>();
  Element<tweeners::ImageColor>();
  Element<tweeners::GraphicColor>();
  Element<tweeners::ImageAlpha>();
  Element<tweeners::ImageFillAmount>();
  Element<tweeners::SpriteViewColor>();
  Element<tweeners::SpriteViewSizeX>();
  Element<tweeners::SpriteViewSizeY>();
  Element<tweeners::GroupFadeAlpha>();
  Element<tweeners::MaterialColor>();
  Element<tweeners::SoundSourceVolume>();
  // Position has a second, XY kind here, while scale and rect size have one kind each.
  Element<tweeners::PositionBetweenTargets>();
  Element<tweeners::PositionBetweenTargetsXY>();
  Element<tweeners::ScaleBetweenTargets>();
  Element<tweeners::RectSizeBetweenTargets>();
  Element<tweeners::LocalRotation>();
  Element<tweeners::UpdateLayout>();
  // An element rather than a component, although its target is a FunTweenManagerV2: it is stored
  // inside the outer player's list of placements and refers to the other player, which is
  // registered as a component below.
  Element<tweeners::NestedTweenManager>();
  // Callbacks share the element registry with the tweeners, so one timeline can mix both, and a
  // full name has to be unique across the two groups.
  Element<tween_callbacks::EnableSceneObjectCallback>();
  Element<tween_callbacks::EnableBehaviourCallback>();
  Element<tween_callbacks::EnableRendererCallback>();
  Element<tween_callbacks::ChangeImageSprite>();
  Element<tween_callbacks::ParticlesPlay>();
  Element<tween_callbacks::ParticlesStop>();
  Element<tween_callbacks::TweenManagerCallback>();
  // The Text and Text3D kinds are separate types, as are the Image and SpriteView ones after them,
  // so each needs its own key.
  Element<tween_callbacks::RandomNumberInRangeTextCallback>();
  Element<tween_callbacks::RandomNumberInRangeText3DCallback>();
  Element<tween_callbacks::RandomSpriteInImageCallback>();
  Element<tween_callbacks::RandomSpriteInSpriteViewCallback>();
  // Back to components and the caller's registry. The player holds its SerializedTweenTimelineV2
  // inline as a plain field, so that class needs no entry; the element objects inside it are the
  // ones that rely on the names registered above.
  Component<manager::FunTweenManagerV2>(registry);
  Component<sequences::FunTweenTimeline>(registry);
  Component<sequences::TimelineReference>(registry);
  // Despite its namespace this one is a component, so it goes to the caller's registry and not in
  // with the callbacks above, which are timeline elements.
  Component<tween_callbacks::Callback_EngineEvent>(registry);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization
