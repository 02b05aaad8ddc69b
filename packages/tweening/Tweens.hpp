#pragma once
#include <functional>
#include <memory>

#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"
#include "packages/tweening/RotateMode.hpp"
#include "packages/tweening/TweenerCore.hpp"

namespace Engine {
class Transform;
}

namespace Tweening {

// Make a tween of the value behind getter and setter towards end over duration seconds and hand it
// to the current context's runner; it first moves in the next update phase.
std::shared_ptr<TweenerCore<float>> To(std::function<float()> getter, std::function<void(float)> setter, float end,
                                       float duration);
std::shared_ptr<TweenerCore<Engine::Vector2>> To(std::function<Engine::Vector2()> getter,
                                                 std::function<void(Engine::Vector2)> setter, Engine::Vector2 end,
                                                 float duration);
std::shared_ptr<TweenerCore<Engine::Vector3>> To(std::function<Engine::Vector3()> getter,
                                                 std::function<void(Engine::Vector3)> setter, Engine::Vector3 end,
                                                 float duration);

// Turns transform's local rotation to the Euler angles endValue (degrees) over duration seconds;
// the transform is the tween's target.
std::shared_ptr<Tween> LocalRotate(Engine::Transform& transform, Engine::Vector3 endValue, float duration,
                                   RotateMode mode = RotateMode::Fast);

}  // namespace Tweening
