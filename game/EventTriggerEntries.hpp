#pragma once
#include <functional>

#include "engine/ui/EventTrigger.hpp"

// The game's button feedback is made of event-trigger entries added at start.
namespace EventTriggerEntries {

// Appends to the trigger one entry of the type whose callback runs the action.
void Add(Engine::EventTrigger& trigger, std::function<void()> action, Engine::EventTriggerType type);

}  // namespace EventTriggerEntries
