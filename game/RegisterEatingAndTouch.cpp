/*
 * Enters one group of components in the registry that the caller passes in, each under a string
 * equal to its class name. It is kept apart from the main list in RegisterGameComponents, which
 * calls it, so these types reach the registry only through that call as far as the game's own list
 * goes.
 */
#include "game/RegisterEatingAndTouch.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "game/CanEatFood.hpp"
#include "game/Drawer.hpp"
#include "game/EmotionOnTrigger.hpp"
#include "game/EnableObjectOnClick.hpp"
#include "game/EnableTweenOnClick.hpp"
#include "game/FillWaterToGlass.hpp"
#include "game/FillableMouth.hpp"
#include "game/MouthOpen.hpp"
#include "game/ObjectColor.hpp"
#include "game/PriceObject.hpp"
#include "game/RandomGroundPosition.hpp"
#include "game/RotateOnDown.hpp"
#include "game/RotateOnGround.hpp"
#include "game/SoundDownObject.hpp"
#include "game/SoundObject.hpp"
#include "game/SwitchSpriteOnClick.hpp"
#include "game/TriggerDrag.hpp"

void RegisterEatingAndTouchComponents(Engine::ComponentRegistry& registry) {
  registry.Register<MouthOpen>("MouthOpen");
  registry.Register<CanEatFood>("CanEatFood");
  registry.Register<FillWaterToGlass>("FillWaterToGlass");
  registry.Register<FillableMouth>("FillableMouth");
  registry.Register<Drawer>("Drawer");
  registry.Register<SwitchSpriteOnClick>("SwitchSpriteOnClick");
  registry.Register<EnableObjectOnClick>("EnableObjectOnClick");
  registry.Register<EnableTweenOnClick>("EnableTweenOnClick");
  registry.Register<SoundObject>("SoundObject");
  registry.Register<SoundDownObject>("SoundDownObject");
  registry.Register<RotateOnDown>("RotateOnDown");
  registry.Register<RotateOnGround>("RotateOnGround");
  registry.Register<EmotionOnTrigger>("EmotionOnTrigger");
  registry.Register<TriggerDrag>("TriggerDrag");
  registry.Register<ObjectColor>("ObjectColor");
  // PriceObject and the RandomGroundPosition after it are plain data holders for other code to
  // read; neither has a Start or an Update of its own.
  registry.Register<PriceObject>("PriceObject");
  registry.Register<RandomGroundPosition>("RandomGroundPosition");
}
