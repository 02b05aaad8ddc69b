/*
 * Builds timelines from placed elements and turns each change of time into calls on the elements
 * the change sweeps over. A builder collects effects and sorts them by start; a move then compares
 * its previous and new time with each effect's range and passes times relative to the effect's
 * start. A timeline of one effect keeps a flat copy of what its moves read. Its time and direction
 * may live in a hot state instead, so code must check in before touching the timeline's own
 * fields.
 */
#include "External/Services/Utils/Runtime/FunTween/TweenTimeline.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Fablet::engine::Tween::fun_tween {

using Builder = TweenTimeline::Builder;

std::shared_ptr<Builder> Builder::create() { return std::make_shared<Builder>(); }

Builder& Builder::insert(float at, std::shared_ptr<TweenTimelineElement> element) {
  // The total only ever grows here: with a total of 2, a 2 second element at 1 raises it to 3,
  // while a 1 second element at 0 leaves it at 2.
  const float endsAt = at + element->duration();
  effects_.emplace_back(at, endsAt, std::move(element));
  totalDuration_ = std::max(totalDuration_, endsAt);
  return *this;
}

Builder& Builder::insert(float at, TweenCallback::Callback callback) {
  return insert(at, TweenCallback::a(std::move(callback)));
}

float Builder::insert2(float at, std::shared_ptr<TweenTimelineElement> element) {
  // Read before the element is moved away on the next line.
  const float endsAt = at + element->duration();
  insert(at, std::move(element));
  return endsAt;
}

Builder& Builder::insert(float at, std::shared_ptr<TweenTimelineElement> element, float& elementEndsAt) {
  elementEndsAt = insert2(at, std::move(element));
  return *this;
}

Builder& Builder::append(std::shared_ptr<TweenTimelineElement> element) {
  // The running end is the latest end so far, not the end of the last insert: after 3 seconds at 0
  // and 1 second at 1, the next element starts at 3.
  return insert(totalDuration_, std::move(element));
}

Builder& Builder::append(TweenCallback::Callback callback) { return append(TweenCallback::a(std::move(callback))); }

Builder& Builder::append(const Quillon::Services::Functional::Option<std::shared_ptr<TweenTimelineElement>>& element) {
  if (element.isSome()) append(element.unsafeGet());
  return *this;
}

float Builder::append2(std::shared_ptr<TweenTimelineElement> element) {
  return insert2(totalDuration_, std::move(element));
}

Builder& Builder::append(std::shared_ptr<TweenTimelineElement> element, float& elementEndsAt) {
  elementEndsAt = append2(std::move(element));
  return *this;
}

Builder& Builder::appendDelay(float delaySeconds) {
  // A delay with nothing after it still lengthens the timeline: 2 seconds plus a delay of 0.5
  // builds a duration of 2.5. A negative delay makes the next append overlap what came before.
  totalDuration_ += delaySeconds;
  return *this;
}

std::shared_ptr<TweenTimeline> Builder::build() const {
  // Stable through the insertion index as tie-break: std::stable_sort takes its buffer from the nothrow
  // new, which the programs that count allocations by replacing operator new do not replace.
  std::vector<size_t> order(effects_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [this](size_t a, size_t b) {
    const float startA = effects_[a].startsAt, startB = effects_[b].startsAt;
    // Equal starts fall back to the index: starts 1, 0, 1 give the order 1, 0, 2.
    return startA < startB || (!(startB < startA) && a < b);
  });
  std::vector<Effect> sorted;
  sorted.reserve(order.size());
  for (size_t i : order) sorted.push_back(effects_[i]);
  return std::make_shared<TweenTimeline>(totalDuration_, std::move(sorted));
}

TweenTimeline::TweenTimeline(float duration, std::vector<Effect> effects)
    : duration_(duration), effects_(std::move(effects)) {
  // With zero or several effects, or an empty element, sole_.element stays null, which sends moves
  // through the general loop.
  if (effects_.size() != 1 || !effects_.front().element) return;
  const Effect& effect = effects_.front();
  sole_.startsAt = effect.startsAt;
  sole_.endsAt = effect.endsAt;
  // A plain pointer to the element, which effects_ keeps alive. It points at the element and not
  // into the vector, so it stays valid when the vector is copied or moved.
  sole_.element = effect.element.get();
  sole_.insideMove = effect.element->insideMove();
  sole_.duration = effect.duration;
  // T >= startsAt is T > the float below it, T <= endsAt is T < the float above it; a NaN stays NaN.
  const float below = std::nextafter(effect.startsAt, -INFINITY), above = std::nextafter(effect.endsAt, INFINITY);
  // An effect 0..1 in a timeline of 1 gives the bounds 0 and 1, so both ends are left to the
  // general move. An effect 0.25..0.5 in the same timeline gives the floats just outside its
  // range, so its own ends pass. The NaN tests are needed because max and min would otherwise
  // return the other, valid bound.
  sole_.insideAbove = below != below ? below : std::max(0.0f, below);
  sole_.insideBelow = above != above || duration_ != duration_ ? NAN : std::min(duration_, above);
  // Lets a step skip checking the time it leaves from, since that time already lies within
  // 0..duration.
  sole_.coversTimeline = effect.startsAt <= 0 && effect.endsAt >= duration_;
}

TweenTimeline::TweenTimeline(const TweenTimeline& other)
    : _timePassed(other.timePassed()),
      lastDirectionWasForwards_(other.lastDirectionWasForwards()),
      sole_(other.sole_),
      duration_(other.duration_),
      effects_(other.effects_) {}

TweenTimeline& TweenTimeline::operator=(const TweenTimeline& other) {
  if (this == &other) return *this;
  // Must come before the fields change: a hot state still attached would go on moving the old
  // element, and its time would hide the one assigned here.
  CheckIn();
  _timePassed = other.timePassed();
  lastDirectionWasForwards_ = other.lastDirectionWasForwards();
  sole_ = other.sole_;
  duration_ = other.duration_;
  effects_ = other.effects_;
  return *this;
}

TweenTimeline::TweenTimeline(TweenTimeline&& other) noexcept
    : _timePassed(other.timePassed()),
      lastDirectionWasForwards_(other.lastDirectionWasForwards()),
      sole_(std::exchange(other.sole_, {})),
      duration_(other.duration_),
      effects_(std::move(other.effects_)) {
  other.CheckIn();  // a hot state must not go on moving the effect that left
  other.effects_.clear();
}

TweenTimeline& TweenTimeline::operator=(TweenTimeline&& other) noexcept {
  if (this == &other) return *this;
  CheckIn();
  // Once the other has its time back, its fields can be read directly below.
  other.CheckIn();
  _timePassed = other._timePassed;
  duration_ = other.duration_;
  lastDirectionWasForwards_ = other.lastDirectionWasForwards_;
  sole_ = std::exchange(other.sole_, {});
  effects_ = std::move(other.effects_);
  other.effects_.clear();
  return *this;
}

void TweenTimeline::HandBack() {
  // Both values are saved before the pointer is dropped; after that the accessors read the
  // timeline's own fields again.
  _timePassed = hot_->time;
  lastDirectionWasForwards_ = hot_->lastForwards;
  hot_->status = TweenHotState::Status::Stale;
  // NaN equals nothing, itself included, so no equality test against this scale can succeed.
  hot_->scale = NAN;
  hot_ = nullptr;
}

bool TweenTimeline::CheckOut(TweenHotState& state) {
  // Makes _timePassed and the direction current before they are copied into the new state.
  CheckIn();
  // A sole effect ending before the timeline does would need the time it moves from checked as well.
  if (!sole_.element || !(sole_.endsAt >= duration_) || !sole_.element->hotForm(state)) return false;
  state.time = _timePassed;
  state.lastForwards = lastDirectionWasForwards_;
  state.above = sole_.insideAbove;
  state.below = sole_.insideBelow;
  state.startsAt = sole_.startsAt;
  state.status = TweenHotState::Status::Live;
  // From here _timePassed is out of date. The pointer is not owning, so the state must stay at its
  // address until the time is handed back.
  hot_ = &state;
  return true;
}

std::shared_ptr<TweenTimeline> TweenTimeline::empty() { return std::make_shared<TweenTimeline>(0, std::vector<Effect>{}); }

std::shared_ptr<TweenTimeline> TweenTimeline::single(std::shared_ptr<TweenTimelineElement> element, float delay) {
  const float endsAt = delay + element->duration();
  std::vector<Effect> effects;
  effects.emplace_back(delay, endsAt, std::move(element));
  return std::make_shared<TweenTimeline>(endsAt, std::move(effects));
}

std::shared_ptr<Builder> TweenTimeline::builder() { return Builder::create(); }

std::shared_ptr<Builder> TweenTimeline::parallel(std::span<const std::shared_ptr<TweenTimelineElement>> elements) {
  auto b = builder();
  for (const auto& element : elements) b->insert(0, element);
  return b;
}

std::shared_ptr<Builder> TweenTimeline::parallelEnumerable(
    std::span<const std::shared_ptr<TweenTimelineElement>> elements) {
  return parallel(elements);
}

std::shared_ptr<Builder> TweenTimeline::sequential(std::span<const std::shared_ptr<TweenTimelineElement>> elements) {
  auto b = builder();
  for (const auto& element : elements) b->append(element);
  return b;
}

std::shared_ptr<Builder> TweenTimeline::sequentialEnumerable(
    std::span<const std::shared_ptr<TweenTimelineElement>> elements) {
  return sequential(elements);
}

std::shared_ptr<Builder> TweenTimeline::withGrowingDelay(std::span<const std::shared_ptr<ITweenTimeline>> tweens,
                                                         float delayBetweenEach) {
  auto b = builder();
  // Multiplying by the index avoids the rounding error that repeated adding would build up.
  // Timelines longer than the delay overlap.
  for (size_t i = 0; i < tweens.size(); ++i) b->insert(static_cast<float>(i) * delayBetweenEach, tweens[i]);
  return b;
}

void TweenTimeline::setRelativeTimePassed(float previousTimePassed, float timePassed, bool playingForwards,
                                          bool applyEffectsForRelativeTweens, bool, bool isReset) {
  CheckIn();
  const float C = Clamp(timePassed);
  // The previous time comes from the caller and may differ from this timeline's own, so the time
  // is stored even when nothing moves. A change of direction at the same time still goes on,
  // because elements at that edge may need a call.
  if (C == previousTimePassed && playingForwards == lastDirectionWasForwards_) {
    _timePassed = C;
    return;
  }
  // The unclamped time goes along for the exit test: with a duration of 1 and a time of 1.5, an
  // effect ending at 1 counts as left, which the clamped time would not show.
  Move(previousTimePassed, timePassed, C, playingForwards, applyEffectsForRelativeTweens, isReset);
}

// E is Effect or SoleEffect, which name the same fields.
template <class E, class Call>
void TweenTimeline::MoveForwards(const E& effect, float P, float T, const Call& call) const {
  // Both ends count as touching. For an effect 1..3, a move from 0.5 to 2 calls with -0.5 and 1
  // and no exit; a move from 2 to 4 calls with 1 and 2 and exit set.
  if (!(effect.startsAt <= T && effect.endsAt >= P)) return;
  const bool exit = effect.endsAt < T;
  if (P == effect.endsAt) {
    // The earlier forward move already delivered this end, so a callback at 1 fires on the move 0
    // to 1 and not again on 1 to 2. The direction starts out as backwards, so a callback at 0 does
    // fire on the first forward move from 0.
    if (lastDirectionWasForwards()) return;
    call(effect, effect.duration, effect.duration, exit);
  } else {
    call(effect, P - effect.startsAt, T <= effect.endsAt ? T - effect.startsAt : effect.duration, exit);
  }
}

template <class E, class Call>
void TweenTimeline::MoveBackwards(const E& effect, float P, float T, const Call& call) const {
  // The mirror of the forward case: for an effect 1..3, a move from 4 to 2 calls with 3 and 1 and
  // no exit.
  if (!(effect.endsAt >= T && effect.startsAt <= P)) return;
  const bool exit = effect.startsAt > T;
  if (P == effect.startsAt) {
    // Going backwards, the start is the edge already delivered. After a forward move that stopped
    // at 1, a move from 1 to 0 still calls, with 0 and 0 and exit set.
    if (!lastDirectionWasForwards()) return;
    call(effect, 0, 0, exit);
  } else {
    call(effect, P - effect.startsAt, T >= effect.startsAt ? T - effect.startsAt : 0, exit);
  }
}

auto TweenTimeline::ElementMove(bool F, bool A, bool isReset) {
  // Generic over Effect and SoleEffect through ElementOf. The traversals decide only the times and
  // the exit, which lets SetTimeHeld pass a different call.
  return [F, A, isReset](const auto& effect, float previous, float time, bool exit) {
    ElementOf(effect)->setRelativeTimePassed(previous, time, F, A, exit, isReset);
  };
}

void TweenTimeline::Move(float P, float T, float C, bool F, bool A, bool isReset) {
  // Set before the calls, so an element that reads the timeline's time during its move sees the
  // new one.
  _timePassed = C;
  if (sole_.element) {
    if (F)
      MoveForwards(sole_, P, T, ElementMove(true, A, isReset));
    else
      MoveBackwards(sole_, P, T, ElementMove(false, A, isReset));
  } else {
    MoveEach(P, T, F, A, isReset);
  }
  // Set after the calls, because the edge tests in MoveForwards and MoveBackwards need the
  // direction of the previous move.
  lastDirectionWasForwards_ = F;
}

// Apart from Move, so that the sole effect's path stays short.
[[gnu::noinline]] void TweenTimeline::MoveEach(float P, float T, bool F, bool A, bool isReset) {
  // The effects never change after construction, so plain pointers into them stay valid during calls.
  if (F) {
    const auto call = ElementMove(true, A, isReset);
    for (size_t i = 0; i < effects_.size(); ++i) MoveForwards(effects_[i], P, T, call);
  } else {
    const auto call = ElementMove(false, A, isReset);
    // The index is tested before it is decremented, so an empty list ends at once and the unsigned
    // index is never used after wrapping.
    for (size_t i = effects_.size(); i-- > 0;) MoveBackwards(effects_[i], P, T, call);
  }
}

// tryStepInside, the element's inside move made by the state's (the same progress, ease and lerp).
bool TweenTimeline::StepHeld(float step) {
  TweenHotState& state = *hot_;
  const float P = state.time, T = P + step;
  const SoleEffect& effect = sole_;
  if (!(T > effect.insideAbove && T < effect.insideBelow)) return false;
  if (!effect.coversTimeline && !(effect.startsAt <= P && P <= effect.endsAt)) return false;
  if (T == P) [[unlikely]]
    return true;
  state.time = T;
  // Progress within the effect: a start of 0.5, a duration of 2 and T = 1.5 give 0.5. The division
  // relies on Held sending tweens of duration 0 elsewhere.
  state.move(state, (T - effect.startsAt) / state.duration);
  SetLastDirection(T > P);
  return true;
}

// setTimePassed and Move, the absolute tweener's evaluation at a time made by the state's move.
void TweenTimeline::SetTimeHeld(float timePassed) {
  TweenHotState& state = *hot_;
  const float P = state.time, C = Clamp(timePassed);
  if (C == P) return;
  const bool F = C >= P;
  state.time = C;
  // Only the new time matters to an absolute tween, so the previous time and the exit are ignored.
  // The traversal has already clipped the time: with an effect 0.5..2.5, a jump from 2 to 0
  // evaluates progress 0.
  const auto call = [&state](const SoleEffect&, float, float time, bool) { state.move(state, time / state.duration); };
  if (F)
    MoveForwards(sole_, P, C, call);
  else
    MoveBackwards(sole_, P, C, call);
  SetLastDirection(F);
}

bool TweenTimeline::asApplyStateAt(IApplyStateAt*& applier) {
  // Offering itself as the applier lets a timeline nested in another receive applyStateAt
  // recursively.
  applier = this;
  return true;
}

void TweenTimeline::applyStateAt(float time) {
  for (const Effect& effect : effects_) {
    // Both ends are included, so at time 1 the effects 0..1 and 1..2 both apply, and the later one
    // in the array has the last word. A time in a gap applies nothing.
    if (!(effect.startsAt <= time && time <= effect.endsAt)) continue;
    IApplyStateAt* applier = nullptr;
    // Elements that offer no applier are skipped; the others get local time, so an effect starting
    // at 1 receives 0.5 for time 1.5.
    if (effect.element->asApplyStateAt(applier)) applier->applyStateAt(time - effect.startsAt);
  }
}

}  // namespace Fablet::engine::Tween::fun_tween
