#pragma once
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"

namespace Engine {
class Component;
}

// Activates or deactivates the object of a dock's part that hides with it. A missing part is skipped;
// a part that holds the dock itself (its object or an ancestor) is a template error, logged, and is
// not switched, since switching it would re-enter the dock's own enable hook without end.
void SetDockPartActive(const Engine::Component& dock, const Engine::Handle<Engine::Transform>& part, bool active);
