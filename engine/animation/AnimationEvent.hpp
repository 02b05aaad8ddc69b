#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/AnimationEventArgument.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace Engine {

class GameObject;
class ManifestReader;

// A method called by name (through the message tables) when playback crosses `time` seconds of a
// clip or state, with an optional int, float or text argument. A value type.
struct AnimationEvent {
  std::string functionName;
  float time = 0;
  AnimationEventArgument argument = AnimationEventArgument::None;
  int32_t intParameter = 0;
  float floatParameter = 0;
  std::string stringParameter;

  // The argument as the message tables take it: empty, int32_t, float or std::string.
  std::any Argument() const;
  // Sends the message to the object's behaviours; a method nobody offers is a console error.
  void SendTo(GameObject& target) const;

  // {"function": "Step", "time": 0.5} with an optional "int", "float" or "string" argument; a time
  // outside [0, length] is a problem.
  static AnimationEvent Read(ManifestReader& reader, const nlohmann::json& entry, float length);
  static std::vector<AnimationEvent> ReadList(ManifestReader& reader, const nlohmann::json& owner, float length);

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("functionName", self.functionName);
    v("time", self.time);
    v("argument", self.argument);
    v("intParameter", self.intParameter);
    v("floatParameter", self.floatParameter);
    v("stringParameter", self.stringParameter);
  }
};

// Calls the events that the played span from `from` to `to` seconds reaches: those after `from` up to
// and including `to`, and those at 0 when the span starts at a track's start. A looping track of
// `length` seconds crosses each event once per loop. Events are sent in time order within a loop.
void SendCrossedEvents(const std::vector<AnimationEvent>& events, float from, float to, float length, bool loop,
                       GameObject& target);

}  // namespace Engine
