#include "game/props/RegisterGameProps.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "game/props/ClothesMashineButtonSwitch.hpp"
#include "game/props/ClothesMashineButtonTurnOn.hpp"
#include "game/props/Curtains.hpp"
#include "game/props/MoneyMountOnly.hpp"
#include "game/props/RegisterMusicAndSportProps.hpp"
#include "game/props/ShopCart.hpp"

namespace {

void RegisterClothesPropsComponents(Engine::ComponentRegistry& registry) {
  registry.Register<ClothesMashineButtonTurnOn>("ClothesMashineButtonTurnOn");
  registry.Register<ClothesMashineButtonSwitch>("ClothesMashineButtonSwitch");
  registry.Register<Curtains>("Curtains");
}

}  // namespace

void RegisterGamePropsComponents(Engine::ComponentRegistry& registry) {
  registry.Register<ShopCart>("ShopCart");
  registry.Register<MoneyMountOnly>("MoneyMountOnly");
  RegisterClothesPropsComponents(registry);
  RegisterMusicPropsComponents(registry);
  RegisterSportPropsComponents(registry);
}
