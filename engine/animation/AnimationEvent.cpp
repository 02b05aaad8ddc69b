#include "engine/animation/AnimationEvent.hpp"

#include <algorithm>
#include <cmath>

#include "engine/animation/ManifestReader.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Spares.hpp"

namespace Engine {

std::any AnimationEvent::Argument() const {
  switch (argument) {
    case AnimationEventArgument::None: return {};
    case AnimationEventArgument::Int: return intParameter;
    case AnimationEventArgument::Float: return floatParameter;
    case AnimationEventArgument::String: return stringParameter;
  }
  return {};
}

void AnimationEvent::SendTo(GameObject& target) const {
  target.SendMessage(functionName, Argument(), SendMessageOptions::RequireReceiver);
}

AnimationEvent AnimationEvent::Read(ManifestReader& reader, const nlohmann::json& entry, float length) {
  AnimationEvent event;
  event.functionName = reader.Text(entry, "function");
  if (event.functionName.empty()) reader.Fail("an event names no \"function\"");
  event.time = reader.Float(entry, "time", 0, true);
  if (event.time > length) reader.Fail("the event \"" + event.functionName + "\" lies after the end");
  if (entry.contains("int")) {
    event.argument = AnimationEventArgument::Int;
    event.intParameter = reader.Int(entry, "int", 0);
  } else if (entry.contains("float")) {
    event.argument = AnimationEventArgument::Float;
    event.floatParameter = reader.Float(entry, "float", 0);
  } else if (entry.contains("string")) {
    event.argument = AnimationEventArgument::String;
    event.stringParameter = reader.Text(entry, "string");
  }
  return event;
}

std::vector<AnimationEvent> AnimationEvent::ReadList(ManifestReader& reader, const nlohmann::json& owner,
                                                     float length) {
  std::vector<AnimationEvent> events;
  if (const auto* list = reader.Array(owner, "events"))
    for (const auto& element : *list)
      if (const auto* entry = reader.Object(element, "event")) events.push_back(Read(reader, *entry, length));
  return events;
}

namespace {

// Sends the events of one pass over the track whose times lie in (from, to], and those at 0 when the
// pass starts at 0.
void SendSpan(const std::vector<AnimationEvent>& events, float from, float to, GameObject& target) {
  // A receiver may advance another animation: each span leases its own list.
  static PerEngine<SpareVectors<const AnimationEvent*>> spares;
  auto lease = spares->Take();
  std::vector<const AnimationEvent*>& due = lease.items();
  // In time order, events of one time in list order (inserted after their equals: no sort buffer).
  auto later = [](float time, const AnimationEvent* event) { return time < event->time; };
  for (const AnimationEvent& event : events)
    if ((event.time > from || (from == 0 && event.time == 0)) && event.time <= to)
      due.insert(std::upper_bound(due.begin(), due.end(), event.time, later), &event);
  for (const AnimationEvent* event : due) {
    if (!target.alive() || !target.activeInHierarchy()) return;
    event->SendTo(target);
  }
}

}  // namespace

void SendCrossedEvents(const std::vector<AnimationEvent>& events, float from, float to, float length, bool loop,
                       GameObject& target) {
  if (events.empty() || !(to > from)) return;
  if (!loop || length <= 0) {
    SendSpan(events, from, to, target);
    return;
  }
  // Loop by loop, so that a long step crosses each event once per loop it covers.
  float loopStart = std::floor(from / length) * length;
  for (int32_t guard = 0; loopStart < to && guard < 1000; ++guard, loopStart += length)
    SendSpan(events, std::max(from, loopStart) - loopStart, std::min(to, loopStart + length) - loopStart, target);
}

}  // namespace Engine
