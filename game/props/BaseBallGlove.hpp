#pragma once
#include <string_view>

#include "game/ArmsUpMount.hpp"

// The baseball glove, worn on either hand: on the left hand ("LeftArm3 1") mirrored on both axes,
// on any other turned over in y with its rotation's z turned; its colliders stay as they are. Main
// thread only.
class BaseBallGlove : public ArmsUpMount {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "BaseBallGlove";

  // Left hand: rotation as set, scale (−x, −y, z), position (−x, −y, −z); else rotation (x, y, −z),
  // scale (x, −y, z), position (x, −y, −z).
  void ApplyMountVisual(CharacterTrigger* trigger) override;
};
