#pragma once

namespace Fablet::core::reactive {

// Something values can be pushed into.
template <class A>
class IObserver {
 public:
  virtual ~IObserver() = default;
  virtual void Push(const A& value) = 0;
};

}  // namespace Fablet::core::reactive
