/*
 * Configures an adaptive position tween on a panel completely, with delay, target and arrival
 * callback, before Go starts it.
 */
#include "External/Services/Guielements/Runtime/PanelSlide.hpp"

#include <utility>

#include "External/Services/Utils/Runtime/LocalPositionTA.hpp"
#include "External/Services/Utils/Runtime/TweenAdaptive.hpp"
#include "engine/core/Transform.hpp"

using Quillon::Services::Utils::LocalPositionTA;
using Quillon::Services::Utils::TweenAdaptive;

void SlidePanel(Engine::Transform& panel, Engine::Vector3 target, std::function<void()> onArrived) {
  TweenAdaptive& slide = *TweenAdaptive::Begin(Engine::Handle<Engine::Transform>(&panel));
  slide.DelayUpdateFrames(2);
  slide.New<LocalPositionTA>().Set(target, 0.35f).SmoothOut(0.2f).SmoothIn(10);
  // Passed on even when empty, so that an earlier slide's callback does not stay in place.
  slide.FinishMethod(std::move(onArrived)).Go();
}
