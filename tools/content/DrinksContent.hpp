#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/maths/Color.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"

class ContentSet;
class FillableWaterGlass;
class Workbench;
namespace Engine {
class Transform;
}

// The kitchen's drink machines on their counter: the juice machine over a pot, a coffee machine and
// a lemonade machine whose slots fill the mugs snapped in, the tea pot and a second pot; and the
// glasses that machines fill, for every floor that serves drinks.
namespace DrinksContent {

// The material the glasses' drinks are drawn with; each glass fades its own copy in.
inline constexpr std::string_view kDrinkMaterial = "Game/Props/Drink";
inline constexpr std::string_view kCoffeeMachineController = "Game/Props/CoffeMashine";
inline constexpr std::string_view kJuiceMachineController = "Game/Props/JuiceMashine";

void Manifests(ContentSet& set);
// Adds floor `index`'s share under its object; groundTop is the height of its ground. Needs the
// manifests first.
void Build(Workbench& bench, Engine::Transform* floor, int32_t index, float groundTop);
// A glass on the water layer standing at `at` under the parent, on floor `index`: its drink the mesh
// "PotWater", filled by the spouts above it.
FillableWaterGlass* Glass(Workbench& bench, Engine::Transform* parent, const std::string& name, Engine::Vector3 at,
                          Engine::Vector2 size, Engine::Color color, int32_t index);

}  // namespace DrinksContent
