#pragma once
#include <cstdint>
#include <string_view>

class ContentSet;
class Workbench;
namespace Engine {
class Transform;
}

// The shop floor's counters and machines: the cash machine, the register with its drawer and the
// priced goods, the coffee machine, the drink machine, the sweets box, the fruit and snack shelves
// and the delivery car.
namespace ShopContent {

inline constexpr std::string_view kDrinkMachineController = "Game/Props/DrinksMashine";
inline constexpr std::string_view kCoffeeShakeClip = "Game/Props/CoffeeShake";
inline constexpr std::string_view kSweetsBagClip = "Game/Props/SweetsBag";

void Manifests(ContentSet& set);
// Adds floor `index`'s share under its object; groundTop is the height of its ground. Needs the
// manifests (and DrinksContent's) first.
void Build(Workbench& bench, Engine::Transform* floor, int32_t index, float groundTop);

}  // namespace ShopContent
