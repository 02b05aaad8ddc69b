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
  // Where Current's value lives while the enumerator stands at it, for the routine runner to read in
  // place; null (the default) when the enumerator keeps none, and the runner copies Current.
  virtual const YieldValue* CurrentInPlace() const { return nullptr; }
  virtual void Reset() = 0;
};

}  // namespace Engine
