#pragma once
#include <cstdint>

class ContentSet;
class Workbench;
namespace Engine {
class Transform;
}

// The fashion floor's gift machine, which wraps what is dropped into it in a box sent out on its
// belt, and the gift bag, which carries what has a place inside it.
namespace GiftPropsContent {

// The machine's animator controller and the full bag's sprites; before the game scene.
void Manifests(ContentSet& set);
// Adds floor `index`'s share under its object; groundTop is the height of its ground.
void Build(Workbench& bench, Engine::Transform* floor, int32_t index, float groundTop);

}  // namespace GiftPropsContent
