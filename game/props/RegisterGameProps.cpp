#include "game/props/RegisterGameProps.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "game/props/MoneyMountOnly.hpp"
#include "game/props/ShopCart.hpp"

void RegisterGamePropsComponents(Engine::ComponentRegistry& registry) {
  registry.Register<ShopCart>("ShopCart");
  registry.Register<MoneyMountOnly>("MoneyMountOnly");
}
