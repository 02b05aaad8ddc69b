/*
 * Compares successive progress values to decide when an event's ramp has been crossed, then calls
 * its virtual Run.
 */
#include "External/Services/Utils/Runtime/OTATimeEvent.hpp"

namespace Quillon::Services::Utils {

void OTATimeEvent::RunIfNeeded(bool direction, float current) {
  const float previous = m_Prev;
  // Stored before the direction test, so moves the other way also reset where the next crossing
  // starts.
  m_Prev = current;
  if (direction != m_Direction) return;
  // The initial -1 lets a forward event with ramp 0 run on a first report of 0.
  const bool crossed = m_Direction ? previous < m_Ramp && m_Ramp <= current : previous > m_Ramp && m_Ramp >= current;
  if (crossed) Run();
}

}  // namespace Quillon::Services::Utils
