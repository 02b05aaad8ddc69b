#pragma once
#include <cstdint>

class Workbench;
namespace Engine {
class Transform;
}

// The props that each add one behaviour: in the kitchen the recycling bin and the broom on the shelf
// above the cooking worktop, cupboard doors and two ceiling lamps; on the fashion floor flags in their
// slots, jewellery holders with their pieces and a dispenser of folding fans.
namespace SmallPropsContent {

// Adds floor `index`'s share under its object; groundTop is its ground's height.
void Build(Workbench& bench, Engine::Transform* floor, int32_t index, float groundTop);

}  // namespace SmallPropsContent
