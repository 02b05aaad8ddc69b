#pragma once
#include <functional>

#include "engine/maths/Vector3.hpp"

namespace Engine {
class Transform;
}

// Starts the docks' slide of the transform's local position to the target, or retargets the running
// one: after 2 rendered frames and then `delay` seconds of scaled time, over `time` seconds with
// smooth-out 0.03 and smooth-in 6 (the adaptive tween on the transform's object). onArrived runs once
// on arrival and replaces the arrival of an earlier slide, which then never runs.
void SlideDock(Engine::Transform& transform, Engine::Vector3 target, float time, float delay, bool adaptive,
               std::function<void()> onArrived);

// A dock's tween time for its m_Time speed setting.
constexpr float DockSlideTime(float speedSetting) { return speedSetting * 0.05f; }
