/*
 * Keeps a list of named clip states and moves the playing ones forward in time. The list is built
 * once from the clip fields, so the methods that look up a state call EnsureStates before Find.
 * Play and CrossFade only set flags, times and weights; the movement happens in Advance, which the
 * component receives between OnEnable and OnDisable. There each enabled state runs its fade first,
 * then its time, then the events it crossed, then the check for its end.
 */
#include "engine/animation/Animation.hpp"

#include <algorithm>

#include "engine/console/Console.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Mathf.hpp"

namespace Engine {

void Animation::VisitFields(FieldVisitor& v) {
  v("clip", clip_);
  v("clips", clips_);
  v("playAutomatically", playAutomatically_);
  v("wrapMode", wrapMode_);
}

// Runs once, so a state removed later does not come back from clips_. Null entries are skipped,
// the first clip of a name wins, and clip_ gets a state only when clips_ gave none of its name.
void Animation::EnsureStates() {
  if (statesMade_) return;
  statesMade_ = true;
  for (const Handle<AnimationClip>& c : clips_)
    if (c && !Find(c->name())) states_.push_back(std::make_shared<AnimationState>(c->name(), c.get()));
  if (clip_ && !Find(clip_->name())) states_.push_back(std::make_shared<AnimationState>(clip_->name(), clip_.get()));
}

AnimationState* Animation::Find(std::string_view name) {
  for (const auto& state : states_)
    if (state->name() == name) return state.get();
  return nullptr;
}

// Before the states are made the clip is only stored, and EnsureStates picks it up later.
// Afterwards it gets a state only if its name is free.
void Animation::set_clip(AnimationClip* clip) {
  clip_ = clip;
  if (statesMade_ && clip && !Find(clip->name())) states_.push_back(std::make_shared<AnimationState>(clip->name(), clip));
}

void Animation::AddClip(AnimationClip* clip, std::string_view newName) {
  EnsureStates();
  if (AnimationState* existing = Find(newName)) {
    // Only the clip changes: a state that is playing goes on with its time, speed and weight.
    existing->clip_ = clip;
    return;
  }
  states_.push_back(std::make_shared<AnimationState>(std::string(newName), clip));
}

void Animation::RemoveClip(AnimationClip* clip) {
  EnsureStates();
  std::erase_if(states_, [clip](const auto& s) { return s->clip() == clip; });
}

void Animation::RemoveClip(std::string_view clipName) {
  EnsureStates();
  std::erase_if(states_, [clipName](const auto& s) { return s->name() == clipName; });
}

AnimationClip* Animation::GetClip(std::string_view name) {
  EnsureStates();
  AnimationState* state = Find(name);
  return state ? state->clip() : nullptr;
}

int32_t Animation::GetClipCount() { return static_cast<int32_t>(states().size()); }

// Hands out shared ownership, unlike Find, so the caller may keep the state after it is removed
// here.
std::shared_ptr<AnimationState> Animation::operator[](std::string_view name) {
  EnsureStates();
  for (const auto& state : states_)
    if (state->name() == name) return state;
  return nullptr;
}

const std::vector<std::shared_ptr<AnimationState>>& Animation::states() {
  EnsureStates();
  return states_;
}

// The weight is left as it is; Play and CrossFade set it when they start a stopped state.
void Animation::Halt(AnimationState& state) {
  state.enabled_ = false;
  state.timeNs_ = 0;
  state.fading_ = false;
}

bool Animation::Play() { return clip_ && Play(clip_->name()); }

bool Animation::Play(std::string_view name) {
  EnsureStates();
  AnimationState* target = Find(name);
  if (!target) {
    Console::Warning("The animation state \"" + std::string(name) + "\" could not be played because it is missing.",
                     ToString());
    return false;
  }
  for (const auto& state : states_)
    if (state.get() != target) Halt(*state);
  // A stopped state starts at 0 even if a time was set on it before, so a start time has to be set
  // after Play.
  if (!target->enabled_) target->timeNs_ = 0;
  target->enabled_ = true;
  target->weight_ = 1;
  target->fading_ = false;
  return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength) {
  EnsureStates();
  AnimationState* target = Find(name);
  // Without a length there is nothing to blend, so Play switches at once; for an unknown name it
  // gives the warning and returns false.
  if (!target || fadeLength <= 0) {
    Play(name);
    return;
  }
  for (const auto& state : states_)
    if (state.get() != target && state->enabled_) FadeTo(*state, 0, fadeLength);
  if (!target->enabled_) {
    target->timeNs_ = 0;
    target->weight_ = 0;
    target->enabled_ = true;
  }
  FadeTo(*target, 1, fadeLength);
}

// Starts from the current weight, so a fade that interrupts another does not jump: a state that
// has reached 0.4 and is now faded out goes from 0.4 to 0 over the whole new length.
void Animation::FadeTo(AnimationState& state, float target, float fadeLength) {
  state.fading_ = true;
  state.fadeFrom_ = state.weight_;
  state.fadeTarget_ = target;
  state.fadeElapsedNs_ = 0;
  state.fadeLengthNs_ = PlaybackNs(fadeLength);
}

void Animation::Stop() {
  for (const auto& state : states()) Halt(*state);
}

void Animation::Stop(std::string_view name) {
  EnsureStates();
  if (AnimationState* state = Find(name)) Halt(*state);
}

void Animation::Sample() {}

bool Animation::IsPlaying(std::string_view name) {
  EnsureStates();
  AnimationState* state = Find(name);
  return state && state->enabled_;
}

bool Animation::isPlaying() {
  const auto& all = states();
  return std::any_of(all.begin(), all.end(), [](const auto& s) { return s->enabled_; });
}

void Animation::Awake() { EnsureStates(); }

void Animation::OnEnable() {
  Playback::current().Join(Playback::Track::Animations, *this, *this);
  // OnDisable leaves the states untouched, so one that was playing goes on from its time, and the
  // default clip starts only when none plays.
  if (playAutomatically_ && clip_ && !isPlaying()) Play();
}

void Animation::OnDisable() { Playback::current().Leave(*this); }

WrapMode Animation::WrapOf(const AnimationState& state) const {
  if (state.wrapMode_ != WrapMode::Default) return state.wrapMode_;
  if (state.clip() && state.clip()->wrapMode() != WrapMode::Default) return state.clip()->wrapMode();
  return wrapMode_;
}

void Animation::AdvanceState(AnimationState& state, int64_t dtNs) {
  if (state.fading_) {
    state.fadeElapsedNs_ += dtNs;
    float done = state.fadeLengthNs_ > 0 ? PlaybackFraction(state.fadeElapsedNs_, state.fadeLengthNs_) : 1.0f;
    state.weight_ = Mathf::Lerp(state.fadeFrom_, state.fadeTarget_, done);
    if (done >= 1) {
      state.fading_ = false;
      if (state.fadeTarget_ == 0) {
        Halt(state);
        // A state that has faded out stops before its time moves, so it sends no events in this
        // step.
        return;
      }
    }
  }
  int64_t before = state.timeNs_;
  state.timeNs_ += ScaleNs(dtNs, state.speed_);
  WrapMode wrap = WrapOf(state);
  bool loops = wrap == WrapMode::Loop || wrap == WrapMode::PingPong;
  // Only forward movement sends events. The time of a looping state is not wrapped: from 1.4 to
  // 1.6 in a clip of 1.5 seconds, the events after 1.4 up to 1.5 are sent, then those from 0 to
  // 0.1.
  if (state.clip() && state.timeNs_ > before)
    SendCrossedEvents(state.clip()->events(), PlaybackSeconds(before), state.time(), state.length(), loops,
                      *gameObject());
  // Once (and Default) ends at the clip's end, or at its start when played backwards.
  bool ends = wrap == WrapMode::Default || wrap == WrapMode::Once;
  // Checked after the events, so one at the very end is still sent. A state with length 0 ends in
  // its first step.
  bool past = state.speed_ < 0 ? state.timeNs_ <= 0 : state.timeNs_ >= PlaybackNs(state.length());
  if (ends && past) Halt(state);
}

void Animation::Advance(int64_t dtNs) {
  // A copy: an event may add or remove states.
  std::vector<std::shared_ptr<AnimationState>> playing;
  for (const auto& state : states())
    if (state->enabled_) playing.push_back(state);
  for (const auto& state : playing) {
    // Asked before each state, because an event of the previous one may have disabled this
    // component or stopped a later state.
    if (!isActiveAndEnabled()) return;
    if (state->enabled_) AdvanceState(*state, dtNs);
  }
}

}  // namespace Engine
