#pragma once
#include <deque>
#include <memory>

namespace Engine {

class GameObject;

// Owned objects in order: a scene's roots, an object's children. A deque, so that destroying them
// in order (unloads, single loads, the end of a World), which removes at the front, stays linear.
using ObjectList = std::deque<std::unique_ptr<GameObject>>;

}  // namespace Engine
