#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationEvent.hpp"
#include "engine/maths/WrapMode.hpp"
#include "engine/scenes/AssetObject.hpp"

namespace Engine {

struct AssetFile;

// A clip of the legacy animation component: its length in seconds, how it wraps and the events it
// calls by name. Compared by identity; copyable with Instantiate (registered as "AnimationClip") and
// destroyable. Loaded from "*.anim.json": {"length": 1.5, "wrapMode": "Loop", "frameRate": 60,
// "events": [{"function": "Step", "time": 0.5, "int": 1}]}.
class AnimationClip final : public AssetObject {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "AnimationClip";

  float length() const { return length_; }
  // Negative lengths are taken as 0.
  void set_length(float seconds) { length_ = seconds > 0 ? seconds : 0; }
  WrapMode wrapMode() const { return wrapMode_; }
  void set_wrapMode(WrapMode mode) { wrapMode_ = mode; }
  float frameRate() const { return frameRate_; }
  void set_frameRate(float rate) { frameRate_ = rate; }
  // In the order they were given.
  const std::vector<AnimationEvent>& events() const { return events_; }
  void AddEvent(AnimationEvent event) { events_.push_back(std::move(event)); }
  void set_events(std::vector<AnimationEvent> events) { events_ = std::move(events); }

  void VisitFields(FieldVisitor& v) override;
  const Support::Type& GetType() const override;

  // The clip of a manifest file; nothing, after a console error naming the file, when it is broken.
  static std::vector<std::shared_ptr<Object>> Load(const AssetFile& file);

 private:
  float length_ = 0;
  WrapMode wrapMode_ = WrapMode::Default;
  float frameRate_ = 60;
  std::vector<AnimationEvent> events_;
};

}  // namespace Engine
