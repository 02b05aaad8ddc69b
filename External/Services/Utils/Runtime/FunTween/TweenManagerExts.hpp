/*
 * Declares one overload set for making tween managers, chosen by argument types: a timeline or an
 * element first, then a lifetime or a tracker, then an optional loop before the time. Callers keep
 * the returned manager and start it themselves. Each default caller argument is evaluated where
 * the call is written, so it names the calling code.
 */
#pragma once
#include <memory>
#include <source_location>

#include "External/Services/Utils/Runtime/FunTween/TweenManager.hpp"
#include "External/Services/Utils/Runtime/Functional/CallerData.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ITracker.hpp"

// Managers for code-built tweens. None of them starts the manager; none has a parent component.
namespace Fablet::engine::Tween::fun_tween::TweenManagerExts {

// Plays once. A scene object or component pointer can stand in for the lifetime, through its
// implicit conversions.
std::shared_ptr<TweenManager> managed(const std::shared_ptr<ITweenTimeline>& timeline, TweenManagerLifetime lifetime,
                                      TweenTime time,
                                      Fablet::core::data::CallerData caller = std::source_location::current());
// Loop and TweenTime are separate types, so the third argument alone tells this overload from the
// one above.
std::shared_ptr<TweenManager> managed(const std::shared_ptr<ITweenTimeline>& timeline, TweenManagerLifetime lifetime,
                                      TweenManager::Loop looping, TweenTime time,
                                      Fablet::core::data::CallerData caller = std::source_location::current());
// The element on a timeline of its own, after delay.
std::shared_ptr<TweenManager> managed(const std::shared_ptr<TweenTimelineElement>& element,
                                      TweenManagerLifetime lifetime, TweenTime time, float delay,
                                      Fablet::core::data::CallerData caller = std::source_location::current());
// The delay has no default here, so pass 0 for an element that should begin at once.
std::shared_ptr<TweenManager> managed(const std::shared_ptr<TweenTimelineElement>& element,
                                      TweenManagerLifetime lifetime, TweenManager::Loop looping, TweenTime time,
                                      float delay, Fablet::core::data::CallerData caller = std::source_location::current());
// Unbounded; the tracker disposes the manager when it is disposed.
std::shared_ptr<TweenManager> managed(const std::shared_ptr<TweenTimelineElement>& element,
                                      const std::shared_ptr<Fablet::core::reactive::ITracker>& lifetimeTracker,
                                      TweenManager::Loop looping, TweenTime time, float delay,
                                      Fablet::core::data::CallerData caller = std::source_location::current());

}  // namespace Fablet::engine::Tween::fun_tween::TweenManagerExts
