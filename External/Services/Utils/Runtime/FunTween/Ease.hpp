#pragma once
#include <memory>

namespace Fablet::engine::Tween::fun_tween {

// A function from linear progress to eased progress. A copyable callable: a function pointer plus
// optional shared state (a punch ease's tables); copying allocates nothing. Two eases are equal when
// they share both the function and the state.
class Ease {
 public:
  using Function = float (*)(const void* state, float p);

  constexpr Ease() = default;
  constexpr explicit Ease(Function function) : function_(function) {}
  Ease(Function function, std::shared_ptr<const void> state) : function_(function), state_(std::move(state)) {}

  // The default (empty) ease is the identity.
  float operator()(float p) const { return function_ ? function_(state_.get(), p) : p; }

  bool Equals(const Ease& other) const { return function_ == other.function_ && state_ == other.state_; }
  friend bool operator==(const Ease& a, const Ease& b) { return a.Equals(b); }

 private:
  Function function_ = nullptr;
  std::shared_ptr<const void> state_;
};

}  // namespace Fablet::engine::Tween::fun_tween
