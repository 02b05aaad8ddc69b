#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/FunTween/TweenTimeline.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/Invalidatable.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/SerializedTweenTimelineElement.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/FieldTraits.hpp"
#include "support/EnumTraits.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::sequences {

// The component-based stored timeline: element components placed one after another by rules relative
// to the previous element. Builds the runtime timeline on first request and caches it until invalidate.
// Held inline by its owner. Main thread only.
class SerializedTweenTimeline : public Invalidatable {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.engine.Tween.fun_tween.serialization.sequences",
                                    typeName = "SerializedTweenTimeline";

  // One placement, relative to the previous one.
  class Element : public Invalidatable {
   public:
    static constexpr std::string_view typeNamespace = "Fablet.engine.Tween.fun_tween.serialization.sequences",
                                      typeName = "Element";
    enum class At : uint8_t { AfterLastElement = 0, WithLastElement = 1, SpecificTime = 2 };

    Element() = default;
    Element(std::string title, At at, float timeOffset, Engine::Handle<SerializedTweenTimelineElement> element)
        : _title(std::move(title)), _at(at), _timeOffset(timeOffset), _element(std::move(element)) {}

    // The start time: after the previous element's end, with its start, or at the offset itself.
    float at(float lastElementTime, float lastElementDuration) const;
    const Engine::Handle<SerializedTweenTimelineElement>& element() const { return _element; }
    void invalidate() override;
    // The editor's label of the offset: "Time" or "Time Offset".
    std::string_view timeOffsetDescription() const { return _at == At::SpecificTime ? "Time" : "Time Offset"; }
    // "Title | AfterLastElement + 0.5s: element"
    std::string ToString() const;

    template <class Self, class V>
    static void VisitFields(Self& self, V& v) {
      v("_title", self._title);
      v("_at", self._at);
      v("_timeOffset", self._timeOffset);
      v("_element", self._element);
    }

   private:
    std::string _title;
    At _at = At::AfterLastElement;
    float _timeOffset = 0;
    Engine::Handle<SerializedTweenTimelineElement> _element;
  };

  // The runtime timeline, built on first request. A placement without a component, a reference
  // without a timeline, or a timeline that leads back to itself throws, naming the placement; nothing
  // is cached then.
  std::shared_ptr<TweenTimeline> timeline();
  // Drops the cache and invalidates every element component.
  void invalidate() override;
  const std::vector<Element>& elements() const { return _elements; }
  void set_elements(std::vector<Element> elements) { _elements = std::move(elements); }

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("_elements", self._elements);
  }

 private:
  std::shared_ptr<TweenTimeline> Build() const;

  std::vector<Element> _elements;
  std::shared_ptr<TweenTimeline> _timeline;
  // Re-entrancy guards: references between timelines may lead back to this one.
  bool building_ = false;
  bool invalidating_ = false;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::sequences

template <>
struct Support::EnumTraits<
    Fablet::engine::Tween::fun_tween::serialization::sequences::SerializedTweenTimeline::Element::At> {
  using E = Fablet::engine::Tween::fun_tween::serialization::sequences::SerializedTweenTimeline::Element::At;
  static constexpr std::string_view fullName =
      "Fablet.engine.Tween.fun_tween.serialization.sequences.SerializedTweenTimeline+Element+At";
  static constexpr std::array<std::pair<E, std::string_view>, 3> members{{{E::AfterLastElement, "AfterLastElement"},
                                                                          {E::WithLastElement, "WithLastElement"},
                                                                          {E::SpecificTime, "SpecificTime"}}};
};
