#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"

namespace Engine {

// Where the scene is heard from. The master volume and pause are the World's, whichever listener
// (if any) is in the scene: the volume scales every source's effective volume, and while paused no
// source's clock advances.
class AudioListener : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "AudioListener";

  // 1 by default; set values are clamped to [0, 1].
  static float volume();
  static void set_volume(float volume);
  static bool pause();
  static void set_pause(bool paused);
};

}  // namespace Engine
