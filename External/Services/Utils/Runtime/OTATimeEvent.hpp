#pragma once
#include <string_view>

namespace Quillon::Services::Utils {

// A point of an OptiTwoStateAnimation's progress (0..1) that runs once each time the progress crosses
// it in its direction. Reference type (held by shared_ptr); main thread only.
class OTATimeEvent {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "OTATimeEvent";

  // direction: runs while moving forwards (true) or backwards (false); ramp: the progress it runs at.
  OTATimeEvent(bool direction, float ramp) : m_Direction(direction), m_Ramp(ramp) {}
  virtual ~OTATimeEvent() = default;

  // Runs when moving in this event's direction and the progress crossed the ramp since the last call
  // (forwards: last < ramp <= current; backwards: last > ramp >= current); always remembers current.
  // Reporting the same progress twice therefore runs it once.
  void RunIfNeeded(bool direction, float current);
  // What the event does; the base does nothing.
  virtual void Run() {}

 protected:
  float m_Prev = -1;  // the last progress seen; none yet
  bool m_Direction;
  float m_Ramp;
};

}  // namespace Quillon::Services::Utils
