#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

namespace Engine {
class AudioSource;
class Transform;
}  // namespace Engine

// The game's distance-dependent volume (not the sound service's controller): while the sound source
// on this object plays, its volume is m_MaxVolume within 5 units (in x and y) of the main camera,
// falling linearly to 0 at 15 units and beyond. Main thread only.
class AudioController : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "AudioController";

  static constexpr float kFullVolumeDistance = 5;
  static constexpr float kSilentDistance = 15;

  float m_MaxVolume = 1;
  // The main camera's transform and this object's sound source, found at start.
  Engine::Handle<Engine::Transform> m_Camera;
  Engine::Handle<Engine::AudioSource> m_Source;

  void Start() override;
  void Update() override;

  // The volume at distance d from the camera.
  float VolumeAt(float d) const;

  void VisitFields(Engine::FieldVisitor& v) override;
};
