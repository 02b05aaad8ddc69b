#pragma once
#include <cstdint>

class Workbench;
namespace Engine {
class Transform;
}

// The kitchen's small touch and trigger props: a cabinet drawer with a spoon inside, a lamp, a
// button that lights the wall for a while, a conveyor with a parcel and a hat that makes a face.
namespace TouchContent {

// Adds floor `index`'s share under its object; groundTop is the height of its ground.
void Build(Workbench& bench, Engine::Transform* floor, int32_t index, float groundTop);

}  // namespace TouchContent
