#pragma once
#include <cstdint>
#include <string>

#include "engine/maths/Vector3.hpp"

class Workbench;
namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

// The things characters wear and hold, on the floors: the shop's teddy, balloon, shopping bag and
// bank notes; the fashion floor's hats, glasses, beard, shoes, necklace and cape; the music floor's
// guitar, racket and box.
namespace MountContent {

// Adds floor `index`'s share under its object; groundTop is the height of its ground.
void Build(Workbench& bench, Engine::Transform* floor, int32_t index, float groundTop);
// A bank note of the shop floor standing at `at` under the parent: it stacks on the first note it is
// dropped on.
Engine::GameObject* Note(Workbench& bench, Engine::Transform* parent, const std::string& name, Engine::Vector3 at);

}  // namespace MountContent
