/*
 * Wraps a plain action in a listener that ignores the pointer event data, then moves the finished
 * entry into the trigger's list.
 */
#include "game/EventTriggerEntries.hpp"

#include <utility>

namespace EventTriggerEntries {

void Add(Engine::EventTrigger& trigger, std::function<void()> action, Engine::EventTriggerType type) {
  Engine::EventTrigger::Entry entry;
  entry.eventID = type;
  entry.callback.AddListener([action = std::move(action)](Engine::PointerEventData*) { action(); });
  trigger.triggers.push_back(std::move(entry));
}

}  // namespace EventTriggerEntries
