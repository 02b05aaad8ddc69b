#pragma once
#include <string_view>

namespace Engine {

// One key of an AnimationCurve: a value at a time, with the slopes the curve leaves and enters it by.
// An infinite tangent holds the value until the next key (a step).
class Keyframe {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Keyframe";

  constexpr Keyframe() = default;
  constexpr Keyframe(float time, float value) : time_(time), value_(value) {}
  constexpr Keyframe(float time, float value, float inTangent, float outTangent)
      : time_(time), value_(value), inTangent_(inTangent), outTangent_(outTangent) {}

  constexpr float time() const { return time_; }
  void set_time(float v) { time_ = v; }
  constexpr float value() const { return value_; }
  void set_value(float v) { value_ = v; }
  constexpr float inTangent() const { return inTangent_; }
  void set_inTangent(float v) { inTangent_ = v; }
  constexpr float outTangent() const { return outTangent_; }
  void set_outTangent(float v) { outTangent_ = v; }

  bool Equals(const Keyframe& other) const;
  friend bool operator==(const Keyframe& a, const Keyframe& b) { return a.Equals(b); }

 private:
  float time_ = 0;
  float value_ = 0;
  float inTangent_ = 0;
  float outTangent_ = 0;
};

}  // namespace Engine
