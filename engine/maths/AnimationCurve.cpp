/*
 * Evaluates a time-value curve and edits its key list. Evaluate first folds the time into the key
 * range with Wrap, then finds the two neighbouring keys by binary search and hands them to
 * Hermite. That search depends on keys_ being in time order, so set_keys sorts and the single-key
 * edits go through InsertSorted. AddKey and MoveKey also look for a key already at the wanted
 * time, which set_keys does not.
 */
#include "engine/maths/AnimationCurve.hpp"

#include <algorithm>
#include <cmath>

#include "engine/maths/Mathf.hpp"
#include "support/Exceptions.hpp"

namespace Engine {
namespace {

bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time() < b.time(); }

float Hermite(const Keyframe& k0, const Keyframe& k1, float time) {
  float span = k1.time() - k0.time();
  // Keeps the division by span below away from zero.
  if (span <= 0) return k0.value();
  // Tangents are slopes per unit of time, while s runs from 0 to 1, so they are scaled by the
  // span.
  float m0 = k0.outTangent() * span, m1 = k1.inTangent() * span;
  if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value();  // a stepped key
  float s = (time - k0.time()) / span;
  float s2 = s * s, s3 = s2 * s;
  return (2 * s3 - 3 * s2 + 1) * k0.value() + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * k1.value() +
         (s3 - s2) * m1;
}

}  // namespace

AnimationCurve::AnimationCurve() : keys_{Keyframe(0, 0, 1, 1), Keyframe(1, 1, 1, 1)} {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { set_keys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  // Reversed times work too: (2, 4) to (0, 0) gives -4 / -2 = 2, and the constructor sorts the
  // keys.
  float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve({Keyframe(timeStart, valueStart, slope, slope), Keyframe(timeEnd, valueEnd, slope, slope)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  return AnimationCurve({Keyframe(timeStart, valueStart, 0, 0), Keyframe(timeEnd, valueEnd, 0, 0)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return Linear(timeStart, value, timeEnd, value);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (keys_.size() == 1) return keys_.front().value();
  time = Wrap(time);
  if (time <= keys_.front().time()) return keys_.front().value();
  if (time >= keys_.back().time()) return keys_.back().value();
  // The time now lies strictly between the first and last key, so next is neither begin nor end
  // and next - 1 is valid. Among keys sharing a time, the last one starts the segment.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe(time, 0), ByTime);
  return Hermite(*(next - 1), *next, time);
}

float AnimationCurve::Wrap(float time) const {
  float first = keys_.front().time(), last = keys_.back().time(), span = last - first;
  // A zero span would make Repeat divide by zero.
  if (span <= 0) return time;
  WrapMode mode = time < first ? preWrapMode_ : time > last ? postWrapMode_ : WrapMode::Clamp;
  switch (mode) {
    case WrapMode::Loop:
      return first + Mathf::Repeat(time - first, span);
    case WrapMode::PingPong:
      return first + Mathf::PingPong(time - first, span);
    default:
      return time;  // Evaluate holds the end values
  }
}

void AnimationCurve::set_keys(std::vector<Keyframe> keys) {
  // A stable sort leaves keys with equal times in the order they were given.
  std::stable_sort(keys.begin(), keys.end(), ByTime);
  keys_ = std::move(keys);
}

const Keyframe& AnimationCurve::operator[](int32_t index) const {
  Support::CheckIndex(index, length());
  return keys_[static_cast<size_t>(index)];
}

int32_t AnimationCurve::AddKey(const Keyframe& key) {
  for (const auto& existing : keys_)
    if (existing.time() == key.time()) return -1;
  return InsertSorted(key);
}

int32_t AnimationCurve::MoveKey(int32_t index, const Keyframe& key) {
  Support::CheckIndex(index, length());
  Keyframe moved = key;
  float oldTime = keys_[static_cast<size_t>(index)].time();
  // The old key goes first, so that its own time does not count as taken.
  keys_.erase(keys_.begin() + index);
  // On a clash only the time reverts; the new value and tangents stay. With keys at 0, 1 and 2,
  // moving key 0 to time 2 puts it back at 0.
  for (const auto& existing : keys_)
    if (existing.time() == moved.time()) moved.set_time(oldTime);
  return InsertSorted(moved);
}

void AnimationCurve::RemoveKey(int32_t index) {
  Support::CheckIndex(index, length());
  keys_.erase(keys_.begin() + index);
}

// Inserts after any key of equal time and returns the position, which stays valid only until the
// next edit.
int32_t AnimationCurve::InsertSorted(const Keyframe& key) {
  auto at = std::upper_bound(keys_.begin(), keys_.end(), key, ByTime);
  auto inserted = keys_.insert(at, key);
  return static_cast<int32_t>(inserted - keys_.begin());
}

bool AnimationCurve::Equals(const AnimationCurve& other) const {
  return keys_ == other.keys_ && preWrapMode_ == other.preWrapMode_ && postWrapMode_ == other.postWrapMode_;
}

}  // namespace Engine
