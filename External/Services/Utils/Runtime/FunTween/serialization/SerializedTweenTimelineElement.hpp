#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "External/Services/Utils/Runtime/FunTween/TweenTimelineElement.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/Invalidatable.hpp"
#include "engine/core/Behaviour.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::sequences {

// A component placed on a component-based stored timeline: what it puts on the built timeline at its
// start, and how long that lasts.
class SerializedTweenTimelineElement : public Engine::Behaviour, public Invalidatable {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.engine.Tween.fun_tween.serialization.sequences",
                                    typeName = "SerializedTweenTimelineElement";

  virtual float duration() = 0;
  // The runtime elements to insert at the element's start.
  virtual std::vector<std::shared_ptr<TweenTimelineElement>> elements() = 0;
  // The editor's label; the component's own text unless a kind says more.
  virtual std::string ToString() const { return Engine::Behaviour::ToString(); }
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::sequences
