/*
 * Makes the stored kinds of the tween library known to the engine by name. Three small helpers
 * divide the work: components go into the registry the caller passes in, while timeline elements
 * and complex eases each go into the current TypeRegistry of their own base class.
 * RegisterFunTweenSerialization walks through the kinds one by one. Including a header here does
 * not register its class; only a line in that function does.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/RegisterFunTweenSerialization.hpp"

#include "External/Services/Utils/Runtime/FunTween/serialization/AnchoredPosition.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/AnchoredPositionX.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/AnchoredPositionY.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/Callback_EngineEvent.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/ChangeImageSprite.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/ComplexEase_Curve.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/ComplexEase_Punch.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/ComplexEase_Shake.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/Ease_Curve.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/Ease_Punch.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/EnableBehaviourCallback.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/EnableRendererCallback.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/EnableSceneObjectCallback.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/FunTweenManagerV2.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/FunTweenTimeline.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/GraphicColor.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/GroupFadeAlpha.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/ImageAlpha.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/ImageColor.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/ImageFillAmount.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/LocalPosition.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/LocalPositionX.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/LocalPositionXY.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/LocalPositionY.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/LocalPositionZ.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/LocalRotation.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/LocalRotation2D.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/LocalRotationX.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/LocalRotationY.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/LocalRotationZ.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/LocalScale.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/LocalScaleX.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/LocalScaleY.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/LocalScaleZ.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/MaterialColor.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/NestedTweenManager.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/ParticlesPlay.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/ParticlesStop.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/PivotY.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/PositionBetweenTargets.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/PositionBetweenTargetsXY.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/RandomNumberInRangeText3DCallback.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/RandomNumberInRangeTextCallback.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/RandomSpriteInImageCallback.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/RandomSpriteInSpriteViewCallback.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/RectLayoutAnchorsX.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/RectLayoutAnchorsY.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/RectLayoutOffsetMax.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/RectLayoutOffsetMin.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/RectLayoutSimpleAnchors.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/RectLayoutSimpleAnchorsX.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/RectLayoutSimpleAnchorsY.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/RectLayoutSize.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/RectLayoutSizeX.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/RectLayoutSizeY.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/RectSizeBetweenTargets.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/ScaleBetweenTargets.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/ScrollViewNormalizedPosition.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/SoundSourceVolume.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/SpriteViewColor.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/SpriteViewSizeX.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/SpriteViewSizeY.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/TimelineReference.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/TweenManagerCallback.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/UpdateLayout.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/data/TypeRegistry.hpp"
#include "support/TypeName.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization {

namespace {

// Every kind is stored under its full type name.
template <class T>
void Component(Engine::ComponentRegistry& registry) {
  // T appears in no parameter, so the compiler cannot deduce it and each call has to name it.
  registry.Register<T>(Support::TypeName<T>::fullName());
}
// Registers a tweener, callback or nested manager. Timelines hold their elements through the
// common base, so the name given here is what tells one concrete kind from another.
template <class T>
void Element() {
  // The current registry is looked up on every call, so it has to stay the same one throughout for
  // the elements to end up together.
  Engine::TypeRegistry<manager::ISerializedTweenTimelineElementBase>::current().Register<T>(
      Support::TypeName<T>::fullName());
}
// Works like Element but for another base class. The two registries are separate, so a complex
// ease cannot be found among the timeline elements, nor an element among the eases.
template <class T>
void ComplexEase() {
  Engine::TypeRegistry<eases::SerializedEaseV2::IComplexSerializedEase>::current().Register<T>(
      Support::TypeName<T>::fullName());
}

}  // namespace

// No call uses the result of an earlier one. A new kind needs its header included above and one
// line here, with the helper that fits its base class. Renaming a class or moving it to another
// namespace changes the name it is registered under, so data stored under the old name would no
// longer match.
void RegisterFunTweenSerialization(Engine::ComponentRegistry& registry) {
  // These two eases are components and go into the caller's registry, unlike the complex eases
  // below, which have their own base.
  Component<eases::Ease_Curve>(registry);
  Component<eases::Ease_Punch>(registry);
  ComplexEase<eases::ComplexEase_Curve>();
  ComplexEase<eases::ComplexEase_Punch>();
  ComplexEase<eases::ComplexEase_Shake>();
  // Tweeners start here. A whole-vector kind and its single-axis kinds are separate entries,
  // because each is stored under its own name.
  Element<tweeners::AnchoredPosition>();
  Element<tweeners::AnchoredPositionX>();
  Element<tweeners::AnchoredPositionY>();
  Element<tweeners::PivotY>();
  Element<tweeners::RectLayoutOffsetMin>();
  Element<tweeners::RectLayoutOffsetMax>();
  Element<tweeners::RectLayoutSize>();
  Element<tweeners::RectLayoutSizeX>();
  Element<tweeners::RectLayoutSizeY>();
  Element<tweeners::RectLayoutSimpleAnchors>();
  // The simple form moves both anchors with one float, while RectLayoutAnchorsX takes a Vector2
  // with a value for each; neither can stand in for the other in stored data.
  Element<tweeners::RectLayoutSimpleAnchorsX>();
  Element<tweeners::RectLayoutAnchorsX>();
  Element<tweeners::RectLayoutSimpleAnchorsY>();
  Element<tweeners::RectLayoutAnchorsY>();
  Element<tweeners::ScrollViewNormalizedPosition>();
  Element<tweeners::LocalPosition>();
  Element<tweeners::LocalPositionXY>();
  Element<tweeners::LocalPositionX>();
  Element<tweeners::LocalPositionY>();
  Element<tweeners::LocalPositionZ>();
  Element<tweeners::LocalScale>();
  Element<tweeners::LocalScaleX>();
  Element<tweeners::LocalScaleY>();
  Element<tweeners::LocalScaleZ>();
  Element<tweeners::LocalRotationX>();
  Element<tweeners::LocalRotationY>();
  Element<tweeners::LocalRotationZ>();
  // Writes the same z angle as LocalRotationZ but has its own name, so timelines that use either
  // one need both entries.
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
  Element<tweeners::PositionBetweenTargets>();
  Element<tweeners::PositionBetweenTargetsXY>();
  Element<tweeners::ScaleBetweenTargets>();
  Element<tweeners::RectSizeBetweenTargets>();
  Element<tweeners::LocalRotation>();
  Element<tweeners::UpdateLayout>();
  // A nested manager counts as an element, which lets one timeline hold another manager beside its
  // tweeners.
  Element<tweeners::NestedTweenManager>();
  // Callbacks share the registry with the tweeners, since ISerializedTweenTimelineCallback derives
  // from the same element base.
  Element<tween_callbacks::EnableSceneObjectCallback>();
  Element<tween_callbacks::EnableBehaviourCallback>();
  Element<tween_callbacks::EnableRendererCallback>();
  Element<tween_callbacks::ChangeImageSprite>();
  Element<tween_callbacks::ParticlesPlay>();
  Element<tween_callbacks::ParticlesStop>();
  Element<tween_callbacks::TweenManagerCallback>();
  Element<tween_callbacks::RandomNumberInRangeTextCallback>();
  // The 3D text has its own kind because its handle type differs from the label's; the drawing and
  // formatting are the same.
  Element<tween_callbacks::RandomNumberInRangeText3DCallback>();
  Element<tween_callbacks::RandomSpriteInImageCallback>();
  Element<tween_callbacks::RandomSpriteInSpriteViewCallback>();
  // From here on the kinds are components again, so they go to the registry passed in and not to a
  // TypeRegistry.
  Component<manager::FunTweenManagerV2>(registry);
  Component<sequences::FunTweenTimeline>(registry);
  Component<sequences::TimelineReference>(registry);
  // Although it sits in the tween_callbacks namespace, this one is registered as a component, so
  // these calls do not put it among the timeline elements.
  Component<tween_callbacks::Callback_EngineEvent>(registry);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization
