#pragma once
#include <cstdint>

class Workbench;
namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

// What characters eat and drink: the kitchen's foods (one refused), its fries bag, jug and glasses,
// and on every character the mouth that takes food and the head that takes a drink.
namespace EatingContent {

// Adds floor `index`'s share under its object; groundTop is the height of its ground.
void Build(Workbench& bench, Engine::Transform* floor, int32_t index, float groundTop);
// Adds the mouth trigger (five levels below the character) and the drinking head to a character
// template.
void AddToCharacter(Workbench& bench, Engine::GameObject& character);

}  // namespace EatingContent
