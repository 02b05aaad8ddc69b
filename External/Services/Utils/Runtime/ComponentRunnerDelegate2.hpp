#pragma once
#include <functional>

namespace Engine {
class Component;
}

// The callback of the runner that selects components by a run-time type (Misc::Run with a type).
struct ComponentRunnerDelegate2 {
  // Takes one component of the selected type.
  using Run = std::function<void(Engine::Component&)>;
};
