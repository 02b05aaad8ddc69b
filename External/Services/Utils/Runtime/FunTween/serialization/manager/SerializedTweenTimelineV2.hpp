#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "External/Services/Utils/Runtime/FunTween/TweenTimeline.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/ISerializedTweenTimelineElementBase.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/Invalidatable.hpp"
#include "engine/data/PolymorphicField.hpp"

namespace Engine {
class Object;
}

namespace Fablet::engine::Tween::fun_tween::serialization::manager {

// The stored form of one designer-made timeline: stored elements placed at start times. Builds the
// runtime timeline on first request, leaving out elements that cannot be placed, and caches it until
// invalidate. A request made while this timeline is being built (through nested managers) gets an
// empty timeline. Held inline by its owner. Main thread only.
class SerializedTweenTimelineV2 : public Invalidatable {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.engine.Tween.fun_tween.serialization.manager",
                                    typeName = "SerializedTweenTimelineV2";

  // One placement. Copies share the stored element.
  class Element {
   public:
    static constexpr std::string_view typeNamespace = "Fablet.engine.Tween.fun_tween.serialization.manager",
                                      typeName = "Element";

    Element() = default;
    Element(float startsAt, int32_t timelineChannelIdx, std::shared_ptr<ISerializedTweenTimelineElementBase> element)
        : _startsAt(startsAt), _timelineChannelIdx(timelineChannelIdx), _element(std::move(element)) {}

    float startsAt() const { return _startsAt; }
    int32_t timelineChannelIdx() const { return _timelineChannelIdx; }
    const std::shared_ptr<ISerializedTweenTimelineElementBase>& element() const { return _element; }
    // The element is set and valid.
    bool isValid() const { return _element && _element->isValid(); }
    // Where the element ends; 0 without an element.
    float _endTime() const { return _element ? _startsAt + _element->duration() : 0; }
    // The write of _endTime: hands the length v − startsAt to the element (nothing without one).
    void set_endTime(float value) {
      if (_element) _element->trySetDuration(value - _startsAt);
    }
    // A copy of the stored form with its own element objects; object references stay as they are.
    Element deepClone() const;

    template <class Self, class V>
    static void VisitFields(Self& self, V& v) {
      v("_startsAt", self._startsAt);
      v("_timelineChannelIdx", self._timelineChannelIdx);
      v.ByRef("_element", self._element);
    }

   private:
    float _startsAt = 0;
    int32_t _timelineChannelIdx = 0;
    std::shared_ptr<ISerializedTweenTimelineElementBase> _element;
  };

  // The runtime timeline, built on the first call and cached. The parent only names the owner in
  // error messages (" Parent=" and its name, or "none"). An element that fails while building throws
  // through, caching nothing.
  std::shared_ptr<TweenTimeline> timeline(Engine::Object* parent);
  void invalidate() override { _timeline.reset(); }
  const std::vector<Element>& elements() const { return _elements; }
  void set_elements(std::vector<Element> elements) { _elements = std::move(elements); }
  // Set while the runtime timeline is being built.
  bool buildingTimeline() const { return buildingTimeline_; }
  // A notification hook with no effect.
  void timelineWasBuilt(const std::shared_ptr<TweenTimeline>&) {}

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("_elements", self._elements);
  }

 private:
  std::shared_ptr<TweenTimeline> Build(Engine::Object* parent) const;

  std::vector<Element> _elements;
  std::shared_ptr<TweenTimeline> _timeline;
  bool buildingTimeline_ = false;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::manager
