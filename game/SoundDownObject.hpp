#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "game/InteractableObject.hpp"

namespace Engine {
class AudioSource;
}

// Sounds its source as soon as a finger touches it.
class SoundDownObject : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "SoundDownObject";

  // Found at start.
  Engine::Handle<Engine::AudioSource> m_Source;

  void Start() override;
  // The source plays (when there is one), then the base down.
  void ActionDown(Engine::Vector3 mousePosition) override;

  void VisitFields(Engine::FieldVisitor& v) override;
};
