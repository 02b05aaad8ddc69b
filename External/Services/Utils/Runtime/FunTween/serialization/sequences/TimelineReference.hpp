#pragma once
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "External/Services/Utils/Runtime/FunTween/serialization/SerializedTweenTimelineElement.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/sequences/FunTweenTimeline.hpp"
#include "engine/core/Handle.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::sequences {

// Places another component-based timeline's built timeline as one element. Without a timeline its
// duration and elements throw MissingReferenceError.
class TimelineReference final : public SerializedTweenTimelineElement {
 public:
  static constexpr std::string_view typeName = "TimelineReference";

  float duration() override;
  // The referenced built timeline, as a cached one-entry sequence.
  std::vector<std::shared_ptr<TweenTimelineElement>> elements() override;
  // Drops the cache and invalidates the referenced stored timeline.
  void invalidate() override;
  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<FunTweenTimeline> _timeline;

 private:
  std::optional<std::vector<std::shared_ptr<TweenTimelineElement>>> _elements;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::sequences
