#pragma once

namespace Engine {

class YieldValue;

// A hand-written routine: each MoveNext runs one step and says whether there is a Current value;
// Current tells the routine runner how long to wait before the next step. Reached by more than one
// path (custom waits, the system's routines), so it is always inherited virtually.
class IEnumerator {
 public:
  virtual ~IEnumerator() = default;
  virtual bool MoveNext() = 0;
  virtual YieldValue Current() const = 0;
  virtual void Reset() = 0;
};

}  // namespace Engine
