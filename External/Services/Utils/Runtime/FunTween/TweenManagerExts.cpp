/*
 * Builds tween managers from a timeline or a lone element. The overloads without a loop argument
 * fill in a single run, the element ones wrap the element in a timeline, and both routes end in
 * TweenManager::New. The tracker overload builds an unbounded manager first and then hands it to
 * the tracker. No overload starts what it returns.
 */
#include "External/Services/Utils/Runtime/FunTween/TweenManagerExts.hpp"

#include "External/Services/Utils/Runtime/FunTween/TweenTimeline.hpp"
#include "support/Exceptions.hpp"

namespace Fablet::engine::Tween::fun_tween::TweenManagerExts {

using Fablet::core::data::CallerData;

std::shared_ptr<TweenManager> managed(const std::shared_ptr<ITweenTimeline>& timeline, TweenManagerLifetime lifetime,
                                      TweenTime time, CallerData caller) {
  // The caller is passed on explicitly; left out, the default argument would record this line
  // instead of the code that asked for the tween.
  return managed(timeline, std::move(lifetime), TweenManager::Loop::single, time, caller);
}

std::shared_ptr<TweenManager> managed(const std::shared_ptr<ITweenTimeline>& timeline, TweenManagerLifetime lifetime,
                                      TweenManager::Loop looping, TweenTime time, CallerData caller) {
  return TweenManager::New(timeline, std::move(lifetime), time, looping, nullptr, {}, caller);
}

std::shared_ptr<TweenManager> managed(const std::shared_ptr<TweenTimelineElement>& element,
                                      TweenManagerLifetime lifetime, TweenTime time, float delay, CallerData caller) {
  return managed(element, std::move(lifetime), TweenManager::Loop::single, time, delay, caller);
}

std::shared_ptr<TweenManager> managed(const std::shared_ptr<TweenTimelineElement>& element,
                                      TweenManagerLifetime lifetime, TweenManager::Loop looping, TweenTime time,
                                      float delay, CallerData caller) {
  // The delay goes into the new timeline, not the manager, so it is part of what the manager
  // plays.
  return TweenManager::New(TweenTimeline::single(element, delay), std::move(lifetime), time, looping, nullptr, {},
                           caller);
}

std::shared_ptr<TweenManager> managed(const std::shared_ptr<TweenTimelineElement>& element,
                                      const std::shared_ptr<Fablet::core::reactive::ITracker>& lifetimeTracker,
                                      TweenManager::Loop looping, TweenTime time, float delay, CallerData caller) {
  auto manager = managed(element, TweenManagerLifetime::unbounded(), looping, time, delay, caller);
  // The tracker is checked only here, after the manager has been built.
  Support::NotNull(lifetimeTracker)->Track(manager);
  return manager;
}

}  // namespace Fablet::engine::Tween::fun_tween::TweenManagerExts
