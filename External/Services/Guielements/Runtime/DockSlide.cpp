/*
 * Sets up one tween runner per call and starts it.
 */
#include "External/Services/Guielements/Runtime/DockSlide.hpp"

#include <utility>

#include "External/Services/Utils/Runtime/LocalPositionTA.hpp"
#include "External/Services/Utils/Runtime/TweenAdaptive.hpp"
#include "engine/core/Transform.hpp"

using Quillon::Services::Utils::LocalPositionTA;
using Quillon::Services::Utils::TweenAdaptive;

void SlideDock(Engine::Transform& transform, Engine::Vector3 target, float time, float delay, bool adaptive,
               std::function<void()> onArrived) {
  TweenAdaptive& runner = *TweenAdaptive::Begin(Engine::Handle<Engine::Transform>(&transform));
  // The two waits add up: with a delay of 0.5, the move begins 2 frames and half a second after
  // the start.
  runner.DelayUpdateFrames(2).Delay(delay);
  LocalPositionTA& move = runner.New<LocalPositionTA>().Set(target, time).SmoothOut(0.03f).SmoothIn(6);
  if (!adaptive) move.DontUseAdaptivity();
  // Go comes last, when target, waits and arrival action are all set.
  runner.FinishMethod(std::move(onArrived)).Go();
}
