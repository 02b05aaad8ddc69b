#pragma once
#include <memory>
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/TweenTimelineElement.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/ISerializedTweenTimelineElement.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/FieldTraits.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Color.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// A stored tweener of an engine object of kind T. It is its own runtime timeline element: every move
// of the timeline over it applies the state at the new local time, whatever the direction, flags or
// previous time; it keeps nothing but its stored fields. Main thread only.
template <class T>
class SerializedTweenerV2Base : public manager::ISerializedTweenTimelineElement,
                                public TweenTimelineElement,
                                public IApplyStateAt,
                                public std::enable_shared_from_this<SerializedTweenerV2Base<T>> {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.engine.Tween.fun_tween.serialization.tweeners",
                                    typeName = "SerializedTweenerV2Base";

  // The timeline editor's palette.
  static constexpr Engine::Color cRotation{0, 1, 0, 1};
  static constexpr Engine::Color cColor{1, 0.5f, 0, 1};
  static constexpr Engine::Color cAlpha{0.25f, 0.75f, 1, 1};
  static constexpr Engine::Color cPosition{1, 235 / 255.0f, 4 / 255.0f, 1};
  static constexpr Engine::Color cScale{0.75f, 0.25f, 1, 1};
  static constexpr Engine::Color cAnchors{128 / 255.0f, 0, 0, 1};
  static constexpr Engine::Color cNested{254 / 255.0f, 130 / 255.0f, 48 / 255.0f, 1};

  // The tweener itself (it must be held by a shared_ptr).
  std::shared_ptr<TweenTimelineElement> toTimelineElement() override {
    return std::static_pointer_cast<TweenTimelineElement>(this->shared_from_this());
  }
  Engine::Handle<Engine::Object> getTarget() const override { return _target; }
  // The target is set and not destroyed.
  bool isValid() const override { return _target.alive(); }
  bool hasTarget() const { return _target.alive(); }
  bool asApplyStateAt(IApplyStateAt*& applyStateAt) override {
    applyStateAt = this;
    return true;
  }
  void setRelativeTimePassed(float, float timePassed, bool, bool, bool, bool) override { applyStateAt(timePassed); }
  Engine::Color editorColor() const override { return Engine::Color(1, 1, 1, 1); }

  const Engine::Handle<T>& target() const { return _target; }
  void set_target(Engine::Handle<T> target) { _target = std::move(target); }

  void VisitFields(Engine::FieldVisitor& v) override { v("_target", _target); }

 protected:
  Engine::Handle<T> _target;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
