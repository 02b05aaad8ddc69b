#pragma once
#include <memory>
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/TweenTimelineElement.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/maths/Color.hpp"

namespace Engine {
class FieldVisitor;
}

namespace Fablet::engine::Tween::fun_tween::serialization::manager {

// A stored element of a designer-made timeline (tweener, callback or nested manager), stored by
// reference with its concrete kind. Main thread only.
class ISerializedTweenTimelineElementBase {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.engine.Tween.fun_tween.serialization.manager",
                                    typeName = "ISerializedTweenTimelineElementBase";
  virtual ~ISerializedTweenTimelineElementBase() = default;

  // What goes on the built timeline; the stored elements of this library give themselves.
  virtual std::shared_ptr<TweenTimelineElement> toTimelineElement() = 0;
  // Seconds on the timeline.
  virtual float duration() const = 0;
  // Asks for a new length; an element may ignore it.
  virtual void trySetDuration(float duration) = 0;
  // The engine object acted on, or null.
  virtual Engine::Handle<Engine::Object> getTarget() const = 0;
  // Whether the element can be placed; stored timelines skip invalid ones.
  virtual bool isValid() const = 0;
  virtual Engine::Color editorColor() const = 0;
  // The stored fields, in declaration order.
  virtual void VisitFields(Engine::FieldVisitor& v) = 0;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::manager
