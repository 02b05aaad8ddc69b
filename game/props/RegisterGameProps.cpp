/*
 * Enters the props' component types in a registry, each under a text name, so that a component can
 * be referred to by name instead of by its C++ type. RegisterGamePropsComponents is the single
 * entry point: it enters two types itself, then hands the same registry to one helper per theme,
 * and the kitchen, music and sport groups come from functions declared in two further headers.
 * Nothing is kept here between calls; the registry passed in holds the whole result. A new prop
 * needs its header included and one line in the group it belongs to.
 */
#include "game/props/RegisterGameProps.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "game/props/ATM.hpp"
#include "game/props/BackgroundCars.hpp"
#include "game/props/BeardShelf.hpp"
#include "game/props/BeardShelves.hpp"
#include "game/props/BlitzEffect.hpp"
#include "game/props/CarBackdoors.hpp"
#include "game/props/Cash.hpp"
#include "game/props/CashDrawer.hpp"
#include "game/props/ChairDryer.hpp"
#include "game/props/ClothesMashineButtonSwitch.hpp"
#include "game/props/ClothesMashineButtonTurnOn.hpp"
#include "game/props/CoffeBoxButton.hpp"
#include "game/props/Curtains.hpp"
#include "game/props/DrinkBoxGroup.hpp"
#include "game/props/DrinksMashineButton.hpp"
#include "game/props/DrinksMashineSnapperHolder.hpp"
#include "game/props/ElevatorButton.hpp"
#include "game/props/FillableWater.hpp"
#include "game/props/FillableWaterGlass.hpp"
#include "game/props/FireExtinguisher.hpp"
#include "game/props/FireExtinguisherHolder.hpp"
#include "game/props/GiftBag.hpp"
#include "game/props/GiftBox.hpp"
#include "game/props/GiftMashine.hpp"
#include "game/props/HairDryer.hpp"
#include "game/props/HairDryerMovable.hpp"
#include "game/props/HairSpray.hpp"
#include "game/props/InBagPosition.hpp"
#include "game/props/JuiceMashine.hpp"
#include "game/props/MoneyMountOnly.hpp"
#include "game/props/ObjectInstanceCreator.hpp"
#include "game/props/ObjectInstanceLimiter.hpp"
#include "game/props/Parfume.hpp"
#include "game/props/PhotoBackground.hpp"
#include "game/props/PhotoCamera.hpp"
#include "game/props/PhotoTexture.hpp"
#include "game/props/RegisterKitchenProps.hpp"
#include "game/props/RegisterMusicAndSportProps.hpp"
#include "game/props/Scizors.hpp"
#include "game/props/Shaver.hpp"
#include "game/props/ShopCart.hpp"
#include "game/props/SweetsBox.hpp"
#include "game/props/TeaPot.hpp"

namespace {

// The names keep the spelling of the types, "Mashine" included. The string is a literal of its
// own, so renaming a type leaves its registered name as it was, and correcting the string alone
// changes the name under which the type is entered.
void RegisterClothesPropsComponents(Engine::ComponentRegistry& registry) {
  registry.Register<ClothesMashineButtonTurnOn>("ClothesMashineButtonTurnOn");
  registry.Register<ClothesMashineButtonSwitch>("ClothesMashineButtonSwitch");
  registry.Register<Curtains>("Curtains");
}

// ObjectInstanceCreator and ObjectInstanceLimiter are entered here and in no other group, so
// whatever uses them by name depends on this helper having run.
void RegisterShopPropsComponents(Engine::ComponentRegistry& registry) {
  registry.Register<ATM>("ATM");
  registry.Register<Cash>("Cash");
  registry.Register<CashDrawer>("CashDrawer");
  registry.Register<CoffeBoxButton>("CoffeBoxButton");
  registry.Register<CarBackdoors>("CarBackdoors");
  registry.Register<BackgroundCars>("BackgroundCars");
  registry.Register<DrinkBoxGroup>("DrinkBoxGroup");
  registry.Register<ObjectInstanceCreator>("ObjectInstanceCreator");
  registry.Register<ObjectInstanceLimiter>("ObjectInstanceLimiter");
  registry.Register<SweetsBox>("SweetsBox");
}

// FillableWater and FillableWaterGlass are separate entries; the longer name is not covered by the
// shorter one.
void RegisterDrinksPropsComponents(Engine::ComponentRegistry& registry) {
  registry.Register<FillableWater>("FillableWater");
  registry.Register<FillableWaterGlass>("FillableWaterGlass");
  registry.Register<TeaPot>("TeaPot");
  registry.Register<JuiceMashine>("JuiceMashine");
  registry.Register<DrinksMashineButton>("DrinksMashineButton");
  registry.Register<DrinksMashineSnapperHolder>("DrinksMashineSnapperHolder");
}

// Internal linkage keeps this helper, like the others in the unnamed namespace, callable from this
// file alone, so its types are entered just through RegisterGamePropsComponents.
void RegisterBuildingPropsComponents(Engine::ComponentRegistry& registry) {
  registry.Register<ElevatorButton>("ElevatorButton");
  registry.Register<FireExtinguisher>("FireExtinguisher");
  registry.Register<FireExtinguisherHolder>("FireExtinguisherHolder");
}

// The largest group, with 17 types: beside the hair and beard tools it also enters the gift and
// photo props, so look here before adding one of those elsewhere. HairDryer, ChairDryer and
// HairDryerMovable are three distinct types whose names are easily swapped, and the compiler does
// not check a string against its type.
void RegisterBeautyPropsComponents(Engine::ComponentRegistry& registry) {
  registry.Register<BeardShelves>("BeardShelves");
  registry.Register<BeardShelf>("BeardShelf");
  registry.Register<HairDryer>("HairDryer");
  registry.Register<ChairDryer>("ChairDryer");
  registry.Register<Scizors>("Scizors");
  registry.Register<Shaver>("Shaver");
  registry.Register<Parfume>("Parfume");
  registry.Register<HairDryerMovable>("HairDryerMovable");
  registry.Register<HairSpray>("HairSpray");
  registry.Register<GiftBag>("GiftBag");
  registry.Register<GiftBox>("GiftBox");
  registry.Register<GiftMashine>("GiftMashine");
  registry.Register<PhotoCamera>("PhotoCamera");
  registry.Register<PhotoTexture>("PhotoTexture");
  registry.Register<PhotoBackground>("PhotoBackground");
  registry.Register<BlitzEffect>("BlitzEffect");
  registry.Register<InBagPosition>("InBagPosition");
}

}  // namespace

// One call enters 86 types: 2 here, 39 through the local helpers, 25 for the kitchen and 20 for
// music and sport. No type appears in two groups, which is worth keeping when a line is moved. The
// registry is passed by reference, so it must exist before the call.
void RegisterGamePropsComponents(Engine::ComponentRegistry& registry) {
  registry.Register<ShopCart>("ShopCart");
  registry.Register<MoneyMountOnly>("MoneyMountOnly");
  RegisterClothesPropsComponents(registry);
  RegisterShopPropsComponents(registry);
  RegisterDrinksPropsComponents(registry);
  RegisterBuildingPropsComponents(registry);
  RegisterKitchenPropsComponents(registry);
  RegisterBeautyPropsComponents(registry);
  RegisterMusicPropsComponents(registry);
  RegisterSportPropsComponents(registry);
}
