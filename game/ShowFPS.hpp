#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"

// The frame-rate readout: a smoothed frame time (each frame a tenth of the way to the unscaled frame
// time), drawn in red at the top left as "{0:0.0} ms ({1:0.} fps)". A frame at time scale 0 is
// skipped. Main thread only.
class ShowFPS : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "ShowFPS";

  static constexpr float kSmoothing = 0.1f;

  float m_DeltaTime = 0;
  float m_MiliSec = 0;
  float m_FPS = 0;

  void Update() override;
  void OnGUI() override;
};
