#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "game/InteractableObject.hpp"

namespace Engine {
class AudioSource;
}

// Sounds its source at each click.
class SoundObject : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "SoundObject";

  // Found at start.
  Engine::Handle<Engine::AudioSource> m_Source;

  void Start() override;
  // The base click, then the source plays (nothing without one).
  void ActionClick(Engine::Vector3 mousePosition) override;

  void VisitFields(Engine::FieldVisitor& v) override;
};
