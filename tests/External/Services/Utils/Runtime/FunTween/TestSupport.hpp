/*
 * Shared building blocks for the tween tests: a float target with a factory for linear tweeners
 * that write to it, a wrapper that conceals the concrete type of a timeline, and a callback that
 * logs the direction of its events. A test can put the tweeners and callbacks on a timeline, move
 * it, and then read the box and the log.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/FunTween/Eases.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenCallback.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenOps.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenTimeline.hpp"
#include "External/Services/Utils/Runtime/FunTween/Tweener.hpp"
#include "support/Format.hpp"

namespace FunTweenTesting {

namespace ft = Fablet::engine::Tween::fun_tween;

// A float box that tweeners write into.
struct Box {
  float value = 0;
  std::string ToString() const { return "Box"; }
};

// The relative flag goes to the tween, which passes it on to the mutator on each write.
inline std::shared_ptr<ft::Tweener<float, std::shared_ptr<Box>>> FloatTweener(const std::shared_ptr<Box>& box,
                                                                               float from, float to, float duration,
                                                                               bool relative = false) {
  return std::make_shared<ft::Tweener<float, std::shared_ptr<Box>>>(
      ft::TweenOps::tween(ft::TweenOps::float_, from, to, relative, ft::Eases::linear, duration), box,
      [](const float& v, const std::shared_ptr<Box>& b, bool isRelative) {
        // A relative tween delivers a change, so it is added to the box; an absolute one replaces
        // the content.
        b->value = isRelative ? b->value + v : v;
      });
}

// Hides a TweenTimeline behind the interface, so that a manager of it takes the general path.
class Opaque final : public ft::ITweenTimeline {
 public:
  // The caller may keep its own pointer to the timeline and go on inspecting it, as ownership is
  // shared.
  explicit Opaque(std::shared_ptr<ft::TweenTimeline> inner) : inner_(std::move(inner)) {}
  float duration() const override { return inner_->duration(); }
  // Passes all six arguments on unchanged, so the wrapped timeline moves exactly as it would
  // without the wrapper.
  void setRelativeTimePassed(float p, float t, bool f, bool a, bool exit, bool reset) override {
    inner_->setRelativeTimePassed(p, t, f, a, exit, reset);
  }
  // The applier comes from the inner timeline, so calls through it bypass this wrapper.
  bool asApplyStateAt(ft::IApplyStateAt*& applier) override { return inner_->asApplyStateAt(applier); }
  void applyStateAt(float time) override { inner_->applyStateAt(time); }
  float timePassed() const override { return inner_->timePassed(); }
  void set_timePassed(float value) override { inner_->set_timePassed(value); }
  void setTimePassed(float t, bool a) override { inner_->setTimePassed(t, a); }

 private:
  std::shared_ptr<ft::TweenTimeline> inner_;
};

// A callback that records "+" or "-" for each event.
inline std::shared_ptr<ft::TweenCallback> Recording(std::vector<std::string>& log, std::string name = "") {
  // The log is captured by reference and must outlive the callback, while the name is copied. With
  // the name "a", a forward event adds "a+" and a backward one "a-".
  return ft::TweenCallback::a(
      [&log, name](const ft::TweenCallback::Event& e) { log.push_back(name + (e.playingForwards ? "+" : "-")); });
}

}  // namespace FunTweenTesting
