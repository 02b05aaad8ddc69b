#include "External/Services/Utils/Runtime/FunTween/serialization/RegisterFunTweenSerialization.hpp"

#include "External/Services/Utils/Runtime/FunTween/serialization/EnableSceneObjectCallback.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/EnableBehaviourCallback.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/EnableRendererCallback.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/ChangeImageSprite.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/ParticlesPlay.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/ParticlesStop.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/TweenManagerCallback.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/RandomNumberInRangeTextCallback.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/RandomNumberInRangeText3DCallback.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/RandomSpriteInImageCallback.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/RandomSpriteInSpriteViewCallback.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/Callback_EngineEvent.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/ComplexEase_Curve.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/ComplexEase_Punch.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/ComplexEase_Shake.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/Ease_Curve.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/Ease_Punch.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/FunTweenManagerV2.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/FunTweenTimeline.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/TimelineReference.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/AnchoredPosition.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/AnchoredPositionX.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/AnchoredPositionY.hpp"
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
#include "External/Services/Utils/Runtime/FunTween/serialization/PivotY.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/PositionBetweenTargets.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/PositionBetweenTargetsXY.hpp"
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
#include "External/Services/Utils/Runtime/FunTween/serialization/UpdateLayout.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/data/TypeRegistry.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization {

namespace {

void RegisterEases(Engine::ComponentRegistry& registry) {
  using namespace eases;
  registry.Register<Ease_Curve>("Fablet.engine.Tween.fun_tween.serialization.eases.Ease_Curve");
  registry.Register<Ease_Punch>("Fablet.engine.Tween.fun_tween.serialization.eases.Ease_Punch");
  using Complex = Engine::TypeRegistry<SerializedEaseV2::IComplexSerializedEase>;
  Complex::current().Register<ComplexEase_Curve>("Fablet.engine.Tween.fun_tween.serialization.eases.ComplexEase_Curve");
  Complex::current().Register<ComplexEase_Punch>("Fablet.engine.Tween.fun_tween.serialization.eases.ComplexEase_Punch");
  Complex::current().Register<ComplexEase_Shake>("Fablet.engine.Tween.fun_tween.serialization.eases.ComplexEase_Shake");
}

void RegisterTweeners() {
  using Element = Engine::TypeRegistry<manager::ISerializedTweenTimelineElementBase>;
  Element::current().Register<tweeners::AnchoredPosition>("Fablet.engine.Tween.fun_tween.serialization.tweeners.AnchoredPosition");
  Element::current().Register<tweeners::AnchoredPositionX>("Fablet.engine.Tween.fun_tween.serialization.tweeners.AnchoredPositionX");
  Element::current().Register<tweeners::AnchoredPositionY>("Fablet.engine.Tween.fun_tween.serialization.tweeners.AnchoredPositionY");
  Element::current().Register<tweeners::PivotY>("Fablet.engine.Tween.fun_tween.serialization.tweeners.PivotY");
  Element::current().Register<tweeners::RectLayoutOffsetMin>("Fablet.engine.Tween.fun_tween.serialization.tweeners.RectLayoutOffsetMin");
  Element::current().Register<tweeners::RectLayoutOffsetMax>("Fablet.engine.Tween.fun_tween.serialization.tweeners.RectLayoutOffsetMax");
  Element::current().Register<tweeners::RectLayoutSize>("Fablet.engine.Tween.fun_tween.serialization.tweeners.RectLayoutSize");
  Element::current().Register<tweeners::RectLayoutSizeX>("Fablet.engine.Tween.fun_tween.serialization.tweeners.RectLayoutSizeX");
  Element::current().Register<tweeners::RectLayoutSizeY>("Fablet.engine.Tween.fun_tween.serialization.tweeners.RectLayoutSizeY");
  Element::current().Register<tweeners::RectLayoutSimpleAnchors>("Fablet.engine.Tween.fun_tween.serialization.tweeners.RectLayoutSimpleAnchors");
  Element::current().Register<tweeners::RectLayoutSimpleAnchorsX>("Fablet.engine.Tween.fun_tween.serialization.tweeners.RectLayoutSimpleAnchorsX");
  Element::current().Register<tweeners::RectLayoutAnchorsX>("Fablet.engine.Tween.fun_tween.serialization.tweeners.RectLayoutAnchorsX");
  Element::current().Register<tweeners::RectLayoutSimpleAnchorsY>("Fablet.engine.Tween.fun_tween.serialization.tweeners.RectLayoutSimpleAnchorsY");
  Element::current().Register<tweeners::RectLayoutAnchorsY>("Fablet.engine.Tween.fun_tween.serialization.tweeners.RectLayoutAnchorsY");
  Element::current().Register<tweeners::ScrollViewNormalizedPosition>("Fablet.engine.Tween.fun_tween.serialization.tweeners.ScrollViewNormalizedPosition");
  Element::current().Register<tweeners::LocalPosition>("Fablet.engine.Tween.fun_tween.serialization.tweeners.LocalPosition");
  Element::current().Register<tweeners::LocalPositionXY>("Fablet.engine.Tween.fun_tween.serialization.tweeners.LocalPositionXY");
  Element::current().Register<tweeners::LocalPositionX>("Fablet.engine.Tween.fun_tween.serialization.tweeners.LocalPositionX");
  Element::current().Register<tweeners::LocalPositionY>("Fablet.engine.Tween.fun_tween.serialization.tweeners.LocalPositionY");
  Element::current().Register<tweeners::LocalPositionZ>("Fablet.engine.Tween.fun_tween.serialization.tweeners.LocalPositionZ");
  Element::current().Register<tweeners::LocalScale>("Fablet.engine.Tween.fun_tween.serialization.tweeners.LocalScale");
  Element::current().Register<tweeners::LocalScaleX>("Fablet.engine.Tween.fun_tween.serialization.tweeners.LocalScaleX");
  Element::current().Register<tweeners::LocalScaleY>("Fablet.engine.Tween.fun_tween.serialization.tweeners.LocalScaleY");
  Element::current().Register<tweeners::LocalScaleZ>("Fablet.engine.Tween.fun_tween.serialization.tweeners.LocalScaleZ");
  Element::current().Register<tweeners::LocalRotationX>("Fablet.engine.Tween.fun_tween.serialization.tweeners.LocalRotationX");
  Element::current().Register<tweeners::LocalRotationY>("Fablet.engine.Tween.fun_tween.serialization.tweeners.LocalRotationY");
  Element::current().Register<tweeners::LocalRotationZ>("Fablet.engine.Tween.fun_tween.serialization.tweeners.LocalRotationZ");
  Element::current().Register<tweeners::LocalRotation2D>("Fablet.engine.Tween.fun_tween.serialization.tweeners.LocalRotation2D");
  Element::current().Register<tweeners::ImageColor>("Fablet.engine.Tween.fun_tween.serialization.tweeners.ImageColor");
  Element::current().Register<tweeners::GraphicColor>("Fablet.engine.Tween.fun_tween.serialization.tweeners.GraphicColor");
  Element::current().Register<tweeners::ImageAlpha>("Fablet.engine.Tween.fun_tween.serialization.tweeners.ImageAlpha");
  Element::current().Register<tweeners::ImageFillAmount>("Fablet.engine.Tween.fun_tween.serialization.tweeners.ImageFillAmount");
  Element::current().Register<tweeners::SpriteViewColor>("Fablet.engine.Tween.fun_tween.serialization.tweeners.SpriteViewColor");
  Element::current().Register<tweeners::SpriteViewSizeX>("Fablet.engine.Tween.fun_tween.serialization.tweeners.SpriteViewSizeX");
  Element::current().Register<tweeners::SpriteViewSizeY>("Fablet.engine.Tween.fun_tween.serialization.tweeners.SpriteViewSizeY");
  Element::current().Register<tweeners::GroupFadeAlpha>("Fablet.engine.Tween.fun_tween.serialization.tweeners.GroupFadeAlpha");
  Element::current().Register<tweeners::MaterialColor>("Fablet.engine.Tween.fun_tween.serialization.tweeners.MaterialColor");
  Element::current().Register<tweeners::SoundSourceVolume>("Fablet.engine.Tween.fun_tween.serialization.tweeners.SoundSourceVolume");
  Element::current().Register<tweeners::PositionBetweenTargets>("Fablet.engine.Tween.fun_tween.serialization.tweeners.PositionBetweenTargets");
  Element::current().Register<tweeners::PositionBetweenTargetsXY>("Fablet.engine.Tween.fun_tween.serialization.tweeners.PositionBetweenTargetsXY");
  Element::current().Register<tweeners::ScaleBetweenTargets>("Fablet.engine.Tween.fun_tween.serialization.tweeners.ScaleBetweenTargets");
  Element::current().Register<tweeners::RectSizeBetweenTargets>("Fablet.engine.Tween.fun_tween.serialization.tweeners.RectSizeBetweenTargets");
  Element::current().Register<tweeners::LocalRotation>("Fablet.engine.Tween.fun_tween.serialization.tweeners.LocalRotation");
  Element::current().Register<tweeners::UpdateLayout>("Fablet.engine.Tween.fun_tween.serialization.tweeners.UpdateLayout");
  Element::current().Register<tweeners::NestedTweenManager>("Fablet.engine.Tween.fun_tween.serialization.tweeners.NestedTweenManager");
}

void RegisterCallbacks() {
  using Element = Engine::TypeRegistry<manager::ISerializedTweenTimelineElementBase>;
  Element::current().Register<tween_callbacks::EnableSceneObjectCallback>("Fablet.engine.Tween.fun_tween.serialization.tween_callbacks.EnableSceneObjectCallback");
  Element::current().Register<tween_callbacks::EnableBehaviourCallback>("Fablet.engine.Tween.fun_tween.serialization.tween_callbacks.EnableBehaviourCallback");
  Element::current().Register<tween_callbacks::EnableRendererCallback>("Fablet.engine.Tween.fun_tween.serialization.tween_callbacks.EnableRendererCallback");
  Element::current().Register<tween_callbacks::ChangeImageSprite>("Fablet.engine.Tween.fun_tween.serialization.tween_callbacks.ChangeImageSprite");
  Element::current().Register<tween_callbacks::ParticlesPlay>("Fablet.engine.Tween.fun_tween.serialization.tween_callbacks.ParticlesPlay");
  Element::current().Register<tween_callbacks::ParticlesStop>("Fablet.engine.Tween.fun_tween.serialization.tween_callbacks.ParticlesStop");
  Element::current().Register<tween_callbacks::TweenManagerCallback>("Fablet.engine.Tween.fun_tween.serialization.tween_callbacks.TweenManagerCallback");
  Element::current().Register<tween_callbacks::RandomNumberInRangeTextCallback>("Fablet.engine.Tween.fun_tween.serialization.tween_callbacks.RandomNumberInRangeTextCallback");
  Element::current().Register<tween_callbacks::RandomNumberInRangeText3DCallback>("Fablet.engine.Tween.fun_tween.serialization.tween_callbacks.RandomNumberInRangeText3DCallback");
  Element::current().Register<tween_callbacks::RandomSpriteInImageCallback>("Fablet.engine.Tween.fun_tween.serialization.tween_callbacks.RandomSpriteInImageCallback");
  Element::current().Register<tween_callbacks::RandomSpriteInSpriteViewCallback>("Fablet.engine.Tween.fun_tween.serialization.tween_callbacks.RandomSpriteInSpriteViewCallback");
}

}  // namespace

void RegisterFunTweenSerialization(Engine::ComponentRegistry& registry) {
  RegisterEases(registry);
  RegisterTweeners();
  RegisterCallbacks();
  registry.Register<manager::FunTweenManagerV2>("Fablet.engine.Tween.fun_tween.serialization.manager.FunTweenManagerV2");
  registry.Register<sequences::FunTweenTimeline>("Fablet.engine.Tween.fun_tween.serialization.sequences.FunTweenTimeline");
  registry.Register<sequences::TimelineReference>("Fablet.engine.Tween.fun_tween.serialization.sequences.TimelineReference");
  registry.Register<tween_callbacks::Callback_EngineEvent>(
      "Fablet.engine.Tween.fun_tween.serialization.tween_callbacks.Callback_EngineEvent");
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization
