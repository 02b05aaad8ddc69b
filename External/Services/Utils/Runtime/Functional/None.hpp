#pragma once

namespace Quillon::Services::Functional {

// The marker of absence: `None::_` converts to the None of an Option of any payload type.
struct None {
  static const None _;
};
inline constexpr None None::_{};

}  // namespace Quillon::Services::Functional
