#pragma once
#include <cstdint>

class Workbench;
namespace Engine {
class Transform;
}

// The things characters wear and hold, on the floors: the shop's teddy, balloon, shopping bag and
// bank notes; the fashion floor's hats, glasses, beard, shoes, necklace and cape; the music floor's
// guitar, racket and box.
namespace MountContent {

// Adds floor `index`'s share under its object; groundTop is the height of its ground.
void Build(Workbench& bench, Engine::Transform* floor, int32_t index, float groundTop);

}  // namespace MountContent
