/*
 * Fills a component registry with the game's scene components by pairing each class with a name.
 * RegisterGameComponents is the one entry point: it enters the main list itself, then passes the
 * same registry to three group functions, for eating and touch, for dressing and for the authoring
 * tools. Nothing is kept between calls, and no component is created by the lines here; they only
 * describe types to the registry. A class in none of these four lists is not registered by this
 * call, even when its header is included above.
 */
#include "game/RegisterGame.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "game/ActionOnEnable.hpp"
#include "game/ActionOnUpdate.hpp"
#include "game/AngleDependingOnGround.hpp"
#include "game/AnimatingMount.hpp"
#include "game/AnimationRandomStart.hpp"
#include "game/AnimationSnapper.hpp"
#include "game/App.hpp"
#include "game/ArmsUpMount.hpp"
#include "game/AudioController.hpp"
#include "game/BeardMount.hpp"
#include "game/CameraAlign.hpp"
#include "game/CameraControll.hpp"
#include "game/CharRepositioning.hpp"
#include "game/CharSelectionRefactor.hpp"
#include "game/Character.hpp"
#include "game/CharacterMouth.hpp"
#include "game/CharacterTrigger.hpp"
#include "game/CharacterTriggerBody.hpp"
#include "game/CharacterTriggerHand.hpp"
#include "game/ChildCollider.hpp"
#include "game/ClothesHolderLine.hpp"
#include "game/ClothesManager.hpp"
#include "game/ClothesMashineLogos.hpp"
#include "game/ClothesSnapper.hpp"
#include "game/ClothesSnapperHolder.hpp"
#include "game/CreateMaterialInstance.hpp"
#include "game/CustomArmsUpMount.hpp"
#include "game/DeactivateAfterDelay.hpp"
#include "game/DestroyAfterDelay.hpp"
#include "game/EmptyGraphic.hpp"
#include "game/Floor.hpp"
#include "game/GlassesMount.hpp"
#include "game/GravityManager.hpp"
#include "game/GravityObject.hpp"
#include "game/HatTrigger.hpp"
#include "game/HoldingObject.hpp"
#include "game/InertableObject.hpp"
#include "game/InputProcess.hpp"
#include "game/InteractableObject.hpp"
#include "game/Intro.hpp"
#include "game/JeweleryMount.hpp"
#include "game/LevelLoader.hpp"
#include "game/MainCamera.hpp"
#include "game/MainComponent.hpp"
#include "game/MaterialOffsetAnimation.hpp"
#include "game/MobileMoviePlayer.hpp"
#include "game/Mount.hpp"
#include "game/MountOnly.hpp"
#include "game/MountRefactor.hpp"
#include "game/MountToOtherHand.hpp"
#include "game/MovieTexturePlayer.hpp"
#include "game/MovingObject.hpp"
#include "game/MusicEnable.hpp"
#include "game/ObjectBottom.hpp"
#include "game/OrderedObject.hpp"
#include "game/Particles.hpp"
#include "game/PlaceSameObjetOnAnother.hpp"
#include "game/RandomLocalTween.hpp"
#include "game/RegisterAuthoringTools.hpp"
#include "game/RegisterEatingAndTouch.hpp"
#include "game/ResetTween.hpp"
#include "game/Rotate.hpp"
#include "game/RotatingElement.hpp"
#include "game/ScaleByAngle.hpp"
#include "game/SetRenderQueue.hpp"
#include "game/ShoeMount.hpp"
#include "game/ShoeTrigger.hpp"
#include "game/ShowFPS.hpp"
#include "game/Snapper.hpp"
#include "game/SnapperHolder.hpp"
#include "game/SnapperHolderDistance.hpp"
#include "game/SoundManager.hpp"
#include "game/SpriteToLocalize.hpp"
#include "game/TextToLocalize.hpp"
#include "game/TweenAnchorPosition.hpp"
#include "game/TweenCameraRect.hpp"
#include "game/TweenFillAmount.hpp"
#include "game/TweenLocalPosition.hpp"
#include "game/TweenPositionX.hpp"
#include "game/TweenPositionY.hpp"
#include "game/TweenPositionY_NoOrder.hpp"
#include "game/TweenSpriteColor.hpp"
#include "game/TweenSpriteFill.hpp"
#include "game/TweenStartDragOffset.hpp"
#include "game/TweenTextColor.hpp"
#include "game/TweenTextNumber.hpp"
#include "game/TweenTrailWitdth.hpp"
#include "game/TweenUIArrayColor.hpp"
#include "game/TweenUVOffset.hpp"
#include "game/UITip.hpp"
#include "game/XmasGiftOpen.hpp"
#include "game/XmasGiftsEvent.hpp"
#include "game/Zorder.hpp"

namespace {
// Visible only inside this source file, unlike the other two groups, which have headers of their
// own. A new clothes component needs its include above and a line here, and RegisterGameComponents
// then picks it up without a change.
void RegisterDressingComponents(Engine::ComponentRegistry& registry) {
  registry.Register<ClothesManager>("ClothesManager");
  registry.Register<ClothesSnapper>("ClothesSnapper");
  registry.Register<ClothesSnapperHolder>("ClothesSnapperHolder");
  registry.Register<ClothesHolderLine>("ClothesHolderLine");
  registry.Register<ClothesMashineLogos>("ClothesMashineLogos");
}

}  // namespace

// Each line gives the type as a template argument and the name as a separate string, and nothing
// in the line ties the two together. After renaming a class, change its string and its typeName as
// well, or the registry goes on knowing it by the old name. Engine components that game classes
// rely on, such as the mesh filter and mesh renderer of PolygonBuilding, are not entered here.
void RegisterGameComponents(Engine::ComponentRegistry& registry) {
  registry.Register<MainComponent>("MainComponent");
  registry.Register<App>("App");
  registry.Register<Floor>("Floor");
  registry.Register<Particles>("Particles");
  registry.Register<MusicEnable>("MusicEnable");
  registry.Register<CameraControll>("CameraControll");
  registry.Register<InputProcess>("InputProcess");
  registry.Register<Zorder>("Zorder");
  registry.Register<CharRepositioning>("CharRepositioning");
  registry.Register<SoundManager>("SoundManager");
  registry.Register<ObjectBottom>("ObjectBottom");
  registry.Register<OrderedObject>("OrderedObject");
  registry.Register<InteractableObject>("InteractableObject");
  registry.Register<ChildCollider>("ChildCollider");
  registry.Register<Character>("Character");
  registry.Register<CharacterMouth>("CharacterMouth");
  registry.Register<CharSelectionRefactor>("CharSelectionRefactor");
  registry.Register<MovingObject>("MovingObject");
  // A usable component in its own right as well as a base class: PlaceSameObjetOnAnother derives
  // from it and falls back on its Start and its ActionUp.
  registry.Register<GravityObject>("GravityObject");
  registry.Register<InertableObject>("InertableObject");
  registry.Register<AngleDependingOnGround>("AngleDependingOnGround");
  registry.Register<GravityManager>("GravityManager");
  registry.Register<Snapper>("Snapper");
  registry.Register<SnapperHolder>("SnapperHolder");
  registry.Register<SnapperHolderDistance>("SnapperHolderDistance");
  registry.Register<HoldingObject>("HoldingObject");
  registry.Register<MountOnly>("MountOnly");
  // Derived from GravityObject but entered separately, because it has a name of its own; the
  // string matches the class's typeName letter for letter.
  registry.Register<PlaceSameObjetOnAnother>("PlaceSameObjetOnAnother");
  registry.Register<CharacterTrigger>("CharacterTrigger");
  registry.Register<CharacterTriggerHand>("CharacterTriggerHand");
  registry.Register<CharacterTriggerBody>("CharacterTriggerBody");
  registry.Register<ShoeTrigger>("ShoeTrigger");
  registry.Register<HatTrigger>("HatTrigger");
  registry.Register<MountRefactor>("MountRefactor");
  registry.Register<AnimatingMount>("AnimatingMount");
  registry.Register<MountToOtherHand>("MountToOtherHand");
  registry.Register<ArmsUpMount>("ArmsUpMount");
  registry.Register<CustomArmsUpMount>("CustomArmsUpMount");
  registry.Register<BeardMount>("BeardMount");
  registry.Register<GlassesMount>("GlassesMount");
  registry.Register<ShoeMount>("ShoeMount");
  registry.Register<JeweleryMount>("JeweleryMount");
  registry.Register<Mount>("Mount");
  registry.Register<AnimationSnapper>("AnimationSnapper");
  registry.Register<TweenStartDragOffset>("TweenStartDragOffset");
  registry.Register<ActionOnEnable>("ActionOnEnable");
  registry.Register<ActionOnUpdate>("ActionOnUpdate");
  registry.Register<AnimationRandomStart>("AnimationRandomStart");
  registry.Register<CameraAlign>("CameraAlign");
  registry.Register<DeactivateAfterDelay>("DeactivateAfterDelay");
  registry.Register<DestroyAfterDelay>("DestroyAfterDelay");
  registry.Register<EmptyGraphic>("EmptyGraphic");
  registry.Register<MainCamera>("MainCamera");
  registry.Register<MaterialOffsetAnimation>("MaterialOffsetAnimation");
  registry.Register<MobileMoviePlayer>("MobileMoviePlayer");
  registry.Register<MovieTexturePlayer>("MovieTexturePlayer");
  // This line comes before the one for TweenLocalPosition, which the component drives. That does
  // no harm, as the tween is looked up on the object in Start and not during registration.
  registry.Register<RandomLocalTween>("RandomLocalTween");
  // The three speeds reach the component through VisitFields; the starting angle is not among its
  // fields and is read from the transform in Start.
  registry.Register<Rotate>("Rotate");
  registry.Register<RotatingElement>("RotatingElement");
  registry.Register<ScaleByAngle>("ScaleByAngle");
  registry.Register<SetRenderQueue>("SetRenderQueue");
  registry.Register<ShowFPS>("ShowFPS");
  registry.Register<SpriteToLocalize>("SpriteToLocalize");
  registry.Register<TextToLocalize>("TextToLocalize");
  registry.Register<UITip>("UITip");
  registry.Register<AudioController>("AudioController");
  registry.Register<CreateMaterialInstance>("CreateMaterialInstance");
  // Finds the tweens of its object through their common base, PropertyTween, so a new tween class
  // derived from that is rewound without a change to ResetTween. The new class still needs its own
  // line in this list.
  registry.Register<ResetTween>("ResetTween");
  registry.Register<TweenAnchorPosition>("TweenAnchorPosition");
  registry.Register<TweenCameraRect>("TweenCameraRect");
  registry.Register<TweenFillAmount>("TweenFillAmount");
  // RandomLocalTween looks for this component on its own object and stays still without it. It
  // overwrites the tween's from, to and duration before each move, so values set in the scene do
  // not last on such an object.
  registry.Register<TweenLocalPosition>("TweenLocalPosition");
  registry.Register<TweenPositionX>("TweenPositionX");
  registry.Register<TweenPositionY>("TweenPositionY");
  registry.Register<TweenPositionY_NoOrder>("TweenPositionY_NoOrder");
  registry.Register<TweenSpriteColor>("TweenSpriteColor");
  registry.Register<TweenSpriteFill>("TweenSpriteFill");
  registry.Register<TweenTextColor>("TweenTextColor");
  registry.Register<TweenTextNumber>("TweenTextNumber");
  registry.Register<TweenTrailWitdth>("TweenTrailWitdth");
  registry.Register<TweenUIArrayColor>("TweenUIArrayColor");
  registry.Register<TweenUVOffset>("TweenUVOffset");
  registry.Register<LevelLoader>("LevelLoader");
  registry.Register<Intro>("Intro");
  registry.Register<XmasGiftsEvent>("XmasGiftsEvent");
  registry.Register<XmasGiftOpen>("XmasGiftOpen");
  // PriceObject and RandomGroundPosition are entered through this call, so look in that group
  // before adding a line above for a touch or trigger component.
  RegisterEatingAndTouchComponents(registry);
  RegisterDressingComponents(registry);
  // The authoring tools are registered along with everything else, although the running game does
  // not call PolygonBuilding: it is still a component that an object in a scene can carry.
  RegisterAuthoringToolsComponents(registry);
}

