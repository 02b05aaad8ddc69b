#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/core/MessageTable.hpp"

namespace Engine {

class AudioSource;
class TextAsset;

// Plays the demo's script, a tour of the engine reported to the run's trace: a routine that waits in
// every way the engine offers, a task with a delay and a time-out, repeating and delayed calls, sparks
// instantiated from a template that destroy themselves later, a scene loaded beside the demo and
// unloaded again, messages, a delayed destroy, layers named in the project settings, a sound and an
// analytics event.
class Director : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Director";
  static void RegisterMessages(MessageTable& table);

  Handle<GameObject> lampPost;       // gets the "Pulse" message; switched off for a second at the finale
  Handle<GameObject> crate;          // destroyed crateLifetime seconds after the start
  Handle<GameObject> sparkTemplate;  // what Emit instantiates
  Handle<TextAsset> greeting;        // logged at the start
  Handle<AudioSource> speaker;       // plays its clip once more at the finale
  LayerMask sparkLayers;             // the layers on which a spark counts as one
  float crateLifetime = 3.0f;
  int32_t emitted = 0;  // not stored

  void VisitFields(FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Emit();
  void Finale();
  void Reopen();

 private:
  Routine Script();
  Routine VisitAnnex();
};

}  // namespace Engine
