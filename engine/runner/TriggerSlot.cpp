/*
 * Counts the stay callbacks between an enter and a leave and writes both ends to the trace: an
 * enter, three stays and an exit give "after 3 steps inside".
 */
#include "engine/runner/TriggerSlot.hpp"

#include <string>

#include "engine/core/Time.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/runner/Trace.hpp"
#include "support/Format.hpp"

namespace Engine {

namespace {

// A null collider still gets a name, so its line is written too.
std::string NameOf(const Collider2D* other) { return other ? other->name() : std::string("something destroyed"); }

}  // namespace

void TriggerSlot::OnTriggerEnter2D(Collider2D* other) {
  stays_ = 0;
  Trace::Event(Support::Format("TriggerSlot: {0} enters {1} (time {2:F2})", NameOf(other), name(), Time::time()));
}

void TriggerSlot::OnTriggerStay2D(Collider2D* /*other*/) { ++stays_; }

void TriggerSlot::OnTriggerExit2D(Collider2D* other) {
  Trace::Event(Support::Format("TriggerSlot: {0} leaves {1} after {2} steps inside (time {3:F2})", NameOf(other),
                               name(), stays_, Time::time()));
}

}  // namespace Engine
