#pragma once
#include <string_view>

#include "game/AnimationSnapper.hpp"

class Character;

// The seat under the hood dryer: a character pose slot that tells the dryer who sits in it. Main
// thread only.
class ChairDryer : public AnimationSnapper {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "ChairDryer";

  // The character seated in the chair, or null.
  Character* m_Character() const;
};
