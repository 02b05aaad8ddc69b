#pragma once
#include <functional>

#include "engine/maths/Vector3.hpp"

namespace Engine {
class Transform;
}

// Starts the shell panels' slide of the transform's local position to the target (the grown-ups area,
// the more-apps page), or turns the running one there: after 2 rendered frames, over 0.35 s with
// smooth-out 0.2 and smooth-in 10 (the adaptive tween on the transform's object). onArrived runs once
// on arrival and replaces the arrival of an earlier slide, which then never runs; empty for none.
void SlidePanel(Engine::Transform& panel, Engine::Vector3 target, std::function<void()> onArrived);
