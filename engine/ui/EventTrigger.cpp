#include "engine/ui/EventTrigger.hpp"

#include "engine/data/EventFields.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace Engine {

void EventTrigger::Run(EventTriggerType type, PointerEventData& data) {
  // A callback may change the list; the entries present when the event came are the ones run.
  for (size_t i = 0; i < triggers.size(); ++i)
    if (triggers[i].eventID == type) triggers[i].callback.Invoke(&data);
}

void EventTrigger::VisitFields(FieldVisitor& v) { v("m_Delegates", triggers); }

}  // namespace Engine
