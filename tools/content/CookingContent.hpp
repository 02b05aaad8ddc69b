#pragma once
#include <cstdint>

class Workbench;
namespace Engine {
class Transform;
}

// The kitchen's cooking corner on its left worktop: the dough stand, rolling pin and toppings, the
// fire with its logs, the pizza oven with its slot and the grill; on the shelf above it the potato
// bag, the oil, the potato slot with its potatoes; on the right worktop the rice dish with its four
// pieces and a plate.
namespace CookingContent {

// Adds floor `index`'s share under its object (the kitchen only); groundTop is its ground's height.
void Build(Workbench& bench, Engine::Transform* floor, int32_t index, float groundTop);

}  // namespace CookingContent
