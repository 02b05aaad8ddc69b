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

using Status = TweenHotState::Status;

Tweens::~Tweens() {
  CheckInAll();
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

int32_t Tweens::liveCount() const {
  return static_cast<int32_t>(std::count_if(hot_.begin(), hot_.end(), [](const TweenHotState& s) { return s.live(); }));
}

Tweens::Objects Tweens::ObjectsOf(TweenManager& tm) {
  TweenTimeline* timeline = tm.concreteTimeline_;
  const void* element = timeline && timeline->soleElement() ? static_cast<const void*>(timeline->soleElement()) : &tm;
  const bool boundless = tm.lifetime().keepRunning() == TweenManagerLifetime::unbounded().keepRunning() &&
                         tm.maybeParentComponent().isNone();
  return {&tm, timeline, boundless ? timeline : nullptr, element};
}

// The lines a step without a hot state reads of the manager, its timeline and a tweener (all aligned
// to lines); a null timeline is prefetched too, which is harmless and spares a branch. Inlined: a call
// of its own would count as free of effects and be dropped.
[[gnu::always_inline]] inline void Tweens::Prefetch(const Objects& objects) {
  __builtin_prefetch(objects.manager);
  __builtin_prefetch(objects.timeline);
  __builtin_prefetch(objects.element);
  __builtin_prefetch(static_cast<const char*>(objects.element) + 64);
}

size_t Tweens::Index(const TweenHotState& state) const { return static_cast<size_t>(&state - hot_.data()); }

void Tweens::CheckIn(size_t i) {
  // A live state is the one its timeline reads from.
  if (hot_[i].live()) objects_[i].timeline->CheckIn();
}

void Tweens::CheckInAll() {
  for (size_t i = 0; i < objects_.size(); ++i) CheckIn(i);
}

void Tweens::Insert(const std::shared_ptr<TweenManager>& tm, List list) {
  if (In(*tm, list)) return;
  if (tm->runnerSlots_.owner != this) tm->runnerSlots_ = {this, -1, -1, -1};
  auto& vector = Vector(list);
  Slot(*tm, list) = static_cast<int32_t>(vector.size());
  vector.push_back(tm);
  if (list != List::Current) return;
  objects_.push_back(ObjectsOf(*tm));
  // Growing moves the states, which their timelines point to. The closing state becomes the new
  // manager's (both are fresh), and a new one closes the array.
  if (hot_.size() == hot_.capacity()) CheckInAll();
  hot_.emplace_back();
}

void Tweens::Erase(TweenManager& tm, List list) {
  if (!In(tm, list)) return;
  auto& vector = Vector(list);
  int32_t& slot = Slot(tm, list);
  const auto index = static_cast<size_t>(slot);
  slot = -1;
  const bool current = list == List::Current;
  if (current) CheckIn(index);
  if (index + 1 != vector.size()) {
    vector[index] = std::move(vector.back());
    Slot(*vector[index], list) = static_cast<int32_t>(index);
    if (current) {
      CheckIn(vector.size() - 1);  // its state moves
      objects_[index] = objects_.back();
      hot_[index] = hot_[vector.size() - 1];
    }
  }
  vector.pop_back();
  if (current) {
    objects_.pop_back();
    // The last manager's state, handed back, closes the array.
    hot_.pop_back();
    hot_.back() = TweenHotState();
  }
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

// What a step through the manager's own path does when the move stays inside the effect (see
// TweenTimeline::tryStepInside and TweenManager::UpdateWithScaledTime), the same floats included: the
// time is set before the tweener's move, the direction after it, wherever the timeline keeps it then
// (a mutator may have changed the timeline or the manager, which took the time back). The time it
// moves from was checked when the state was taken, and every step since kept it inside.
[[gnu::always_inline]] inline bool Tweens::StepHot(TweenHotState& state, float scale, float deltaTime) {
  const float P = state.time, T = P + scale * deltaTime;
  // A NaN T fails the first test; past it, T >= below is the negation of T < below, as a live state's
  // bounds are numbers (so each test reads its bound from memory).
  if (!(T > state.above) || T >= state.below) return false;
  const bool F = T > P;
  // A step too small to change the time changes nothing.
  if (!F && !(T < P)) [[unlikely]]
    return true;
  state.time = T;
  try {
    state.move(state, (T - state.startsAt) / state.duration);
  } catch (...) {
    Failed(Index(state));
    return true;
  }
  if (state.live()) [[likely]]
    state.lastForwards = F;
  else
    Changed(Index(state), F);
  return true;
}

void Tweens::Changed(size_t i, bool forwards) {
  TweenTimeline& timeline = *objects_[i].timeline;
  timeline.SetLastDirection(forwards);
  TweenManager& tm = *objects_[i].manager;
  // What handed the time back left the state as it was: its upper bound is the timeline's duration
  // before the move (the effect reaches the end), its time where the move reached (the step kept it
  // inside, so unclamped).
  const TweenHotState& state = hot_[i];
  const float duration = state.below;
  if (timeline.timePassed() != (tm.forwards ? duration : 0)) [[likely]]
    return;
  try {
    tm.EndIteration(timeline, duration, state.time);
  } catch (...) {
    Failed(i);
  }
}

void Tweens::Advance(size_t i, float deltaTime) {
  constexpr size_t ahead = 8;
  if (i + ahead < objects_.size() && !hot_[i + ahead].live()) Prefetch(objects_[i + ahead]);
  const Objects& objects = objects_[i];
  if (!objects.freeTimeline && !MayRun(*objects.manager)) {
    Insert(current_[i], List::ToRemove);
    return;
  }
  TweenHotState& state = hot_[i];
  if (state.status == Status::Stale) Refresh(i);
  if (!state.live()) {
    Step(i, deltaTime);
  } else if (!StepHot(state, state.status == Status::Live ? state.scale : ScaleOf(*objects.manager), deltaTime)) {
    Restart(i, deltaTime);
  }
}

void Tweens::Step(size_t i, float deltaTime) {
  TweenManager& tm = *objects_[i].manager;
  try {
    tm.UpdateWithScaledTime(objects_[i].timeline, tm.timescale * deltaTime);
  } catch (...) {
    Failed(i);
  }
}

// The step's move leaves the effect, so the manager's own path would try the same step inside first,
// fail, and advance anyhow.
void Tweens::Restart(size_t i, float deltaTime) {
  TweenManager& tm = *objects_[i].manager;
  try {
    tm.AdvanceHeld(tm.timescale * deltaTime);
  } catch (...) {
    Failed(i);
    return;
  }
  if (hot_[i].live()) Settle(i);
}

void Tweens::Failed(size_t i) {
  Log::Error(Support::Format("Tween stopped, because it threw an exception. Context: {0}\n{1}",
                             objects_[i].manager->context(), Support::ExceptionRef::Current().ToString()));
  Insert(current_[i], List::ToRemove);
}

void Tweens::Refresh(size_t i) {
  const Objects& objects = objects_[i];
  TweenHotState& state = hot_[i];
  if (!objects.timeline || !objects.timeline->CheckOut(state)) {
    state.status = Status::Cold;
    state.scale = NAN;
    return;
  }
  Settle(i);
}

void Tweens::Settle(size_t i) {
  const Objects& objects = objects_[i];
  TweenHotState& state = hot_[i];
  const TweenManager& tm = *objects.manager;
  const bool forwards = tm.forwards;
  // A step from outside the effect, or from the start edge when a start event may be due there, takes
  // the manager's own path (see tryStepInside and startEventDue).
  const float P = state.time;
  const bool startEventPossible = tm._onStartSubject && tm.currentIteration == 0;
  if (!(P >= state.startsAt) || (startEventPossible && P == (forwards ? 0.0f : objects.timeline->duration()))) {
    objects.timeline->CheckIn();
    return;
  }
  if (objects.freeTimeline) {
    state.scale = ScaleOf(tm);
    state.status = Status::Live;
  } else {
    state.status = Status::LiveBounded;
  }
}

float Tweens::ScaleOf(const TweenManager& tm) {
  // (−s)·δ is −(s·δ) exactly: the product rounds symmetrically.
  return tm.forwards ? tm.timescale : -tm.timescale;
}

void Tweens::runOn(float deltaTime) {
  running_ = true;
  try {
    // current_ and the arrays beside it do not change while running, so current_ keeps every manager
    // alive during its call.
    for (TweenHotState *state = hot_.data(), *const end = &hot_.back();; ++state) {
      // Only a Live state's scale is a number, so the step's range test comes first, and the closing
      // state, never live, ends the walk apart from the steps.
      if (StepHot(*state, state->scale, deltaTime)) [[likely]]
        continue;
      if (state == end) break;
      const size_t i = Index(*state);
      if (state->status == Status::Live)
        Restart(i, deltaTime);
      else
        Advance(i, deltaTime);
    }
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
