#include "External/Services/Utils/Runtime/FunTween/TweenManagerRunner.hpp"

#include <algorithm>
#include <string>

#include "External/Services/Utils/Runtime/FunTween/TweenManager.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenTimeline.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"

namespace Fablet::engine::Tween::fun_tween {
namespace {

Engine::PerEngine<Engine::Handle<TweenManagerRunner>> _instance;
Engine::PerEngine<bool> pauseUpdatesSlot;

// Whether the manager's lifetime and parent let it be advanced.
bool MayRun(const TweenManager& tm) {
  const auto& parent = tm.maybeParentComponent();
  return tm.lifetime().keepRunning()() && (parent.isNone() || parent.unsafeGet().alive());
}

[[noreturn]] void Unmatched(TweenTime time) {
  throw Support::ExhaustiveMatchException(std::to_string(static_cast<int32_t>(time)));
}

}  // namespace

using Tweens = TweenManagerRunner::Tweens;

Tweens::~Tweens() {
  for (auto* list : {&current_, &toAdd_, &toRemove_})
    for (auto& tm : *list) tm->runnerSlots_ = {};
}

std::vector<std::shared_ptr<TweenManager>>& Tweens::Vector(List list) {
  switch (list) {
    case List::Current: return current_;
    case List::ToAdd: return toAdd_;
    case List::ToRemove: return toRemove_;
  }
  return current_;
}

int32_t& Tweens::Slot(TweenManager& tm, List list) {
  switch (list) {
    case List::Current: return tm.runnerSlots_.current;
    case List::ToAdd: return tm.runnerSlots_.toAdd;
    case List::ToRemove: return tm.runnerSlots_.toRemove;
  }
  return tm.runnerSlots_.current;
}

bool Tweens::In(const TweenManager& tm, List list) const {
  return tm.runnerSlots_.owner == this && Slot(const_cast<TweenManager&>(tm), list) >= 0;
}

bool Tweens::contains(const TweenManager& tm) const { return In(tm, List::Current); }

Tweens::Hot Tweens::HotOf(TweenManager& tm) {
  TweenTimeline* timeline = tm.concreteTimeline_;
  const void* element = timeline && timeline->soleElement() ? static_cast<const void*>(timeline->soleElement()) : &tm;
  const bool boundless = tm.lifetime().keepRunning() == TweenManagerLifetime::unbounded().keepRunning() &&
                         tm.maybeParentComponent().isNone();
  return {&tm, timeline, boundless ? timeline : nullptr, element};
}

size_t Tweens::Index(const Hot& hot) const { return static_cast<size_t>(&hot - hot_.data()); }

// The lines a pass reads of the manager, its timeline and a tweener (all aligned to lines); a null
// timeline is prefetched too, which is harmless and spares a branch. Inlined: a call of its own would
// count as free of effects and be dropped.
[[gnu::always_inline]] inline void Tweens::Prefetch(const Hot& hot) {
  __builtin_prefetch(hot.manager);
  __builtin_prefetch(hot.timeline);
  __builtin_prefetch(hot.element);
  __builtin_prefetch(static_cast<const char*>(hot.element) + 64);
}

void Tweens::Insert(const std::shared_ptr<TweenManager>& tm, List list) {
  if (In(*tm, list)) return;
  if (tm->runnerSlots_.owner != this) tm->runnerSlots_ = {this, -1, -1, -1};
  auto& vector = Vector(list);
  Slot(*tm, list) = static_cast<int32_t>(vector.size());
  vector.push_back(tm);
  if (list == List::Current) hot_.push_back(HotOf(*tm));
}

void Tweens::Erase(TweenManager& tm, List list) {
  if (!In(tm, list)) return;
  auto& vector = Vector(list);
  int32_t& slot = Slot(tm, list);
  const auto index = static_cast<size_t>(slot);
  slot = -1;
  if (index + 1 != vector.size()) {
    vector[index] = std::move(vector.back());
    Slot(*vector[index], list) = static_cast<int32_t>(index);
    if (list == List::Current) hot_[index] = hot_.back();
  }
  vector.pop_back();
  if (list == List::Current) hot_.pop_back();
}

void Tweens::add(const std::shared_ptr<TweenManager>& tm) {
  if (TweenManagerRunner::phaseEqualsTweenTime(runner_.phase(), tm->time())) {
    try {
      tm->timeline()->applyStateAt(tm->timeline()->timePassed());
    } catch (...) {
      Log::Error(Support::Format("Error trying to apply state at {0}\n{1}", tm->context(),
                                 Support::ExceptionRef::Current().ToString()));
      // Not registered, so not playing either.
      tm->set_isPlaying(false);
      return;
    }
  }
  if (!running_) {
    Insert(tm, List::Current);
  } else if (In(*tm, List::ToRemove)) {
    Erase(*tm, List::ToRemove);
  } else {
    Insert(tm, List::ToAdd);
  }
}

void Tweens::remove(const std::shared_ptr<TweenManager>& tm) {
  if (!running_) {
    Erase(*tm, List::Current);
  } else if (In(*tm, List::ToAdd)) {
    Erase(*tm, List::ToAdd);
  } else if (In(*tm, List::Current)) {
    Insert(tm, List::ToRemove);
  }
}

[[gnu::always_inline]] inline void Tweens::Advance(const Hot& hot, float deltaTime) {
  if (hot.freeTimeline) [[likely]]
    Step(hot, hot.freeTimeline, deltaTime);
  else if (MayRun(*hot.manager))
    Step(hot, hot.timeline, deltaTime);
  else
    Insert(current_[Index(hot)], List::ToRemove);
}

// What update(deltaTime, false) does, without building its result for every manager.
[[gnu::always_inline]] inline void Tweens::Step(const Hot& hot, TweenTimeline* timeline, float deltaTime) {
  TweenManager& tm = *hot.manager;
  try {
    tm.UpdateWithScaledTime(timeline, tm.timescale * deltaTime);
  } catch (...) {
    Log::Error(Support::Format("Tween stopped, because it threw an exception. Context: {0}\n{1}", tm.context(),
                               Support::ExceptionRef::Current().ToString()));
    Insert(current_[Index(hot)], List::ToRemove);
  }
}

void Tweens::runOn(float deltaTime) {
  running_ = true;
  try {
    // current_ and hot_ do not change while running, so current_ keeps every manager alive during its
    // call.
    constexpr size_t ahead = 8;
    const Hot* hot = hot_.data();
    const Hot* const end = hot + hot_.size();
    if (hot_.size() > ahead)
      for (const Hot* const fetchedToEnd = end - ahead; hot != fetchedToEnd; ++hot) {
        Prefetch(hot[ahead]);
        Advance(*hot, deltaTime);
      }
    for (; hot != end; ++hot) Advance(*hot, deltaTime);
  } catch (...) {
    FinishPass();
    throw;
  }
  FinishPass();
}

void Tweens::FinishPass() {
  running_ = false;
  // The leaving managers are taken out before anyone hears of it, so listeners see settled sets.
  leaving_.swap(toRemove_);
  for (auto& tm : leaving_) {
    tm->runnerSlots_.toRemove = -1;
    Erase(*tm, List::Current);
  }
  for (auto& tm : toAdd_) {
    tm->runnerSlots_.toAdd = -1;
    Insert(tm, List::Current);
  }
  toAdd_.clear();
  for (auto& tm : leaving_) tm->set_isPlaying(false);
  leaving_.clear();
}

TweenManagerRunner& TweenManagerRunner::instance() {
  if (auto* live = _instance->get()) return *live;
  if (!Engine::Application::isPlaying())
    throw Support::InvalidOperationException("TweenManagerRunner is only available in play mode");
  auto* go = Engine::GameObject::Create("TweenManagerRunner");
  Engine::Object::DontDestroyOnLoad(go);
  auto* runner = go->AddComponent<TweenManagerRunner>();
  *_instance = runner;
  return *runner;
}

bool TweenManagerRunner::hasActiveInstance() { return _instance->alive(); }

bool& TweenManagerRunner::pauseUpdates() { return *pauseUpdatesSlot; }

bool TweenManagerRunner::phaseEqualsTweenTime(EnginePhase phase, TweenTime time) {
  switch (time) {
    case TweenTime::OnUpdate:
    case TweenTime::OnUpdateUnscaled: return phase == EnginePhase::Frame;
    case TweenTime::OnLateUpdate:
    case TweenTime::OnLateUpdateUnscaled: return phase == EnginePhase::LateFrame;
    case TweenTime::OnFixedUpdate: return phase == EnginePhase::FixedStep;
  }
  Unmatched(time);
}

void TweenManagerRunner::add(const std::shared_ptr<TweenManager>& tweenManager) {
  lookupSet(tweenManager->time()).add(tweenManager);
}

void TweenManagerRunner::remove(const std::shared_ptr<TweenManager>& tweenManager) {
  lookupSet(tweenManager->time()).remove(tweenManager);
}

Tweens& TweenManagerRunner::lookupSet(TweenTime time) {
  switch (time) {
    case TweenTime::OnUpdate: return onUpdate_;
    case TweenTime::OnUpdateUnscaled: return onUpdateUnscaled_;
    case TweenTime::OnLateUpdate: return onLateUpdate_;
    case TweenTime::OnLateUpdateUnscaled: return onLateUpdateUnscaled_;
    case TweenTime::OnFixedUpdate: return onFixedUpdate_;
  }
  Unmatched(time);
}

void TweenManagerRunner::Update() {
  if (pauseUpdates()) return;
  phase_ = EnginePhase::Frame;
  onUpdate_.runOn(Engine::Time::deltaTime());
  onUpdateUnscaled_.runOn(Engine::Time::unscaledDeltaTime());
}

void TweenManagerRunner::LateUpdate() {
  phase_ = EnginePhase::LateFrame;
  onLateUpdate_.runOn(Engine::Time::deltaTime());
  onLateUpdateUnscaled_.runOn(Engine::Time::unscaledDeltaTime());
}

void TweenManagerRunner::FixedUpdate() {
  phase_ = EnginePhase::FixedStep;
  onFixedUpdate_.runOn(Engine::Time::fixedDeltaTime());
}

}  // namespace Fablet::engine::Tween::fun_tween
