/*
 * Enters the kitchen's part of the prop components in the registry it is given.
 * RegisterKitchenPropsComponents enters FoodExchanger directly and passes the registry on to three
 * file-local helpers for ice cream, cooking and small props, which hold no state of their own. A
 * type left out of these lists gets no name from this file, even when its header is included.
 */
#include "game/props/RegisterKitchenProps.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "game/props/Broom.hpp"
#include "game/props/Dough.hpp"
#include "game/props/ExpandedInstance.hpp"
#include "game/props/FlagSnapper.hpp"
#include "game/props/FlameResizer.hpp"
#include "game/props/FoodExchanger.hpp"
#include "game/props/HamburgerOven.hpp"
#include "game/props/IceCream.hpp"
#include "game/props/IceCreamInstanceCreator.hpp"
#include "game/props/IceCreamPicker.hpp"
#include "game/props/IceCreamPot.hpp"
#include "game/props/JeweleryMountOnly.hpp"
#include "game/props/PicaBake.hpp"
#include "game/props/PizzaPart.hpp"
#include "game/props/Plate.hpp"
#include "game/props/PotatoBag.hpp"
#include "game/props/PotatoSnapper.hpp"
#include "game/props/RecyclingBin.hpp"
#include "game/props/Rice.hpp"
#include "game/props/RollingPin.hpp"
#include "game/props/ScaleTarget.hpp"
#include "game/props/Sift.hpp"
#include "game/props/ToggleDoors.hpp"
#include "game/props/ToggleLamp.hpp"
#include "game/props/Tomato.hpp"

namespace {

// Tomato and Sift belong to this group too, although neither name mentions ice cream.
void RegisterIceCreamComponents(Engine::ComponentRegistry& registry) {
  registry.Register<IceCream>("IceCream");
  registry.Register<IceCreamPicker>("IceCreamPicker");
  registry.Register<IceCreamPot>("IceCreamPot");
  registry.Register<IceCreamInstanceCreator>("IceCreamInstanceCreator");
  registry.Register<Tomato>("Tomato");
  registry.Register<Sift>("Sift");
}

// The string must repeat the type's spelling, as in "PicaBake"; Rice and RollingPin also carry it
// as their typeName constant, so a rename has to touch both places.
void RegisterCookingComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Dough>("Dough");
  registry.Register<RollingPin>("RollingPin");
  registry.Register<PizzaPart>("PizzaPart");
  registry.Register<PicaBake>("PicaBake");
  registry.Register<FlameResizer>("FlameResizer");
  registry.Register<HamburgerOven>("HamburgerOven");
  registry.Register<Rice>("Rice");
  registry.Register<Plate>("Plate");
  registry.Register<PotatoBag>("PotatoBag");
  registry.Register<PotatoSnapper>("PotatoSnapper");
}

// These props share no base class or machine: ScaleTarget is a plain behaviour, for instance,
// while RecyclingBin is an interactable object.
void RegisterSmallPropsComponents(Engine::ComponentRegistry& registry) {
  registry.Register<RecyclingBin>("RecyclingBin");
  registry.Register<Broom>("Broom");
  registry.Register<ScaleTarget>("ScaleTarget");
  registry.Register<ToggleDoors>("ToggleDoors");
  registry.Register<ToggleLamp>("ToggleLamp");
  registry.Register<FlagSnapper>("FlagSnapper");
  registry.Register<ExpandedInstance>("ExpandedInstance");
  registry.Register<JeweleryMountOnly>("JeweleryMountOnly");
}

}  // namespace

// Adds 25 types in all: FoodExchanger, then 6, 10 and 8 from the helpers.
void RegisterKitchenPropsComponents(Engine::ComponentRegistry& registry) {
  registry.Register<FoodExchanger>("FoodExchanger");
  RegisterIceCreamComponents(registry);
  RegisterCookingComponents(registry);
  RegisterSmallPropsComponents(registry);
}
