#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/maths/Keyframe.hpp"
#include "engine/maths/WrapMode.hpp"

namespace Engine {

// A curve through keys, Hermite-interpolated between them, continued outside the key range by its
// wrap modes (Loop, PingPong, otherwise the end value). Keys are kept sorted by time. A value type:
// nothing shares one curve mutably, and copies are independent.
class AnimationCurve {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "AnimationCurve";

  // The straight line from (0, 0) to (1, 1).
  AnimationCurve();
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Straight from (timeStart, valueStart) to (timeEnd, valueEnd); one key when the times are equal.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Flat tangents at both ends: an ease in and out.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  // 0 without keys; the key's value with one.
  float Evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  void set_keys(std::vector<Keyframe> keys);
  int32_t length() const { return static_cast<int32_t>(keys_.size()); }
  // Out-of-range indices throw ArgumentOutOfRangeException.
  const Keyframe& operator[](int32_t index) const;
  // The new key's index, or -1 when a key already sits at that time.
  int32_t AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  int32_t AddKey(const Keyframe& key);
  // Replaces the key at index; when another key sits at key's time, the old key's time is kept.
  // Returns the key's new index.
  int32_t MoveKey(int32_t index, const Keyframe& key);
  void RemoveKey(int32_t index);

  WrapMode preWrapMode() const { return preWrapMode_; }
  void set_preWrapMode(WrapMode v) { preWrapMode_ = v; }
  WrapMode postWrapMode() const { return postWrapMode_; }
  void set_postWrapMode(WrapMode v) { postWrapMode_ = v; }

  bool Equals(const AnimationCurve& other) const;
  friend bool operator==(const AnimationCurve& a, const AnimationCurve& b) { return a.Equals(b); }

 private:
  float Wrap(float time) const;
  int32_t InsertSorted(const Keyframe& key);

  std::vector<Keyframe> keys_;
  WrapMode preWrapMode_ = WrapMode::ClampForever;
  WrapMode postWrapMode_ = WrapMode::ClampForever;
};

}  // namespace Engine
