/*
 * Builds stored timeline elements directly in code, so a timeline can be tested without writing a
 * scene file. MoveX and Recorder supply the elements, and At places one at a start time, ready for
 * set_elements.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/FunTween/serialization/manager/SerializedTweenTimelineV2.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/CallbackBase.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/LocalPositionX.hpp"
#include "engine/core/Transform.hpp"

// Stored elements made in code for the timeline tests.
namespace SerializationSamples {

namespace tweeners = Fablet::engine::Tween::fun_tween::serialization::tweeners;
namespace tween_callbacks = Fablet::engine::Tween::fun_tween::serialization::tween_callbacks;
namespace manager = Fablet::engine::Tween::fun_tween::serialization::manager;

// A callback that records its name whenever it fires.
class Recorder final : public tween_callbacks::CallbackBase {
 public:
  // Keeps a pointer to the log, not a copy, so the log must outlive the recorder. Several
  // recorders can share one log, which then shows the order they fired in.
  Recorder(std::vector<std::string>& log, std::string name, InvokeOn on) : log_(&log), name_(std::move(name)) {
    _invokeOn = on;
  }
  bool shouldInvokeOnReset() const override { return true; }
  void invoke() override { log_->push_back(name_); }
  bool isValid() const override { return true; }
  Engine::Handle<Engine::Object> getTarget() const override { return nullptr; }

 private:
  std::vector<std::string>* log_;
  std::string name_;
};

// Sets the end but no start, so the start is whatever a new tweener has by default.
inline std::shared_ptr<tweeners::LocalPositionX> MoveX(Engine::Transform* target, float to, float duration) {
  auto tweener = std::make_shared<tweeners::LocalPositionX>();
  tweener->set_target(target);
  tweener->set_end(to);
  tweener->trySetDuration(duration);
  return tweener;
}

// The element may be null, which makes a broken placement for tests that need one.
inline manager::SerializedTweenTimelineV2::Element At(float startsAt,
                                                      std::shared_ptr<manager::ISerializedTweenTimelineElementBase> e) {
  return {startsAt, 0, std::move(e)};
}

}  // namespace SerializationSamples
