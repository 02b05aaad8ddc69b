#pragma once
#include "engine/core/IEnumerator.hpp"
#include "engine/core/YieldValue.hpp"

namespace Fablet::core::concurrent {

// A wait object that can be yielded again and again without allocating: it arms itself when it is
// first tested and disarms once the wait is over, so each use waits its full span.
class ReusableWaitInstruction : public virtual Engine::IEnumerator {
 public:
  bool MoveNext() override;
  Engine::YieldValue Current() const override { return {}; }
  void Reset() override {}

 protected:
  virtual void Init() = 0;
  virtual bool keepWaiting() const = 0;

 private:
  bool inited = false;
};

}  // namespace Fablet::core::concurrent
