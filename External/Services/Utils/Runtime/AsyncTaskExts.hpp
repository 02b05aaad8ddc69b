#pragma once
#include <concepts>
#include <memory>
#include <utility>

#include "External/Services/Utils/Runtime/MovableAbstraction.hpp"
#include "engine/async/CancellationSource.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/maths/Vector3.hpp"
#include "packages/tweening/TweenerCore.hpp"

// Glue to the tweening package and the async streams. Each tween operation builds the package's tween
// (which starts at the next update phase and is killed once its target is destroyed) and returns it.
// Main thread only.
namespace AsyncTaskExts {

// Subscribes action to source (an async stream with Subscribe(fn, token)) under a new cancellation
// source, which each call of action gets, so that the action (or whoever holds the source) can end
// the subscription; otherwise it lives until the stream ends.
template <class Stream, class Action>
void SubscribeWithCancellation(Stream& source, Action action) {
  Engine::CancellationSource cancellation;
  source.Subscribe([cancellation, action = std::move(action)](const auto& element) { action(element, cancellation); },
                   cancellation.Token());
}

// The transform's local position to end; the transform is the target.
std::shared_ptr<Tweening::TweenerCore<Engine::Vector3>> TweenLocalMove_tamo(
    const Engine::Handle<Engine::Transform>& transform, Engine::Vector3 end, float duration, bool snapping = false);
// The local scale to end; the transform is the target.
std::shared_ptr<Tweening::TweenerCore<Engine::Vector3>> TweenScale_tamo(
    const Engine::Handle<Engine::Transform>& transform, Engine::Vector3 end, float duration);
// The local scale to (end, end, end).
std::shared_ptr<Tweening::TweenerCore<Engine::Vector3>> TweenScale_tamo(
    const Engine::Handle<Engine::Transform>& transform, float end, float duration);
// The transform's world position to end; the transform is the target.
std::shared_ptr<Tweening::TweenerCore<Engine::Vector3>> TweenMove_tamo(
    const Engine::Handle<Engine::Transform>& transform, Engine::Vector3 end, float duration, bool snapping = false);

namespace detail {
std::shared_ptr<Tweening::TweenerCore<Engine::Vector3>> TweenMovableMove(const MovableAbstraction& movable,
                                                                         Engine::Vector3 end, float duration,
                                                                         bool snapping);
}  // namespace detail

// The movable's world position to end, written through MovableAbstraction::SetPosition3D (a body moves
// in x and y, its transform follows in z only for a new z); the movable's object is the target.
// Takes exactly a MovableAbstraction, so that a plain transform picks the overload above.
template <std::same_as<MovableAbstraction> Movable>
std::shared_ptr<Tweening::TweenerCore<Engine::Vector3>> TweenMove_tamo(const Movable& movable, Engine::Vector3 end,
                                                                       float duration, bool snapping = false) {
  return detail::TweenMovableMove(movable, end, duration, snapping);
}

}  // namespace AsyncTaskExts
