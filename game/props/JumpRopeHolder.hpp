#pragma once
#include <string_view>

#include "game/SnapperHolder.hpp"

// The jump rope's hook: a rope released within 2 of it snaps on. Main thread only.
class JumpRopeHolder : public SnapperHolder {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "JumpRopeHolder";

  static constexpr float kReach = 2;

  // The slot's Up event with reach 2: SnapDelegate with sound, then OnSnapped.
  void AddSnappEvent(Snapper* go) override;
};
