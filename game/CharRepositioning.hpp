#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Handle.hpp"
#include "game/MainComponent.hpp"

class Character;

// One of App's managers: keeps the characters that stand on the ground at distinct depths, so that
// two characters never share one z. The characters register with it when they start; characters in
// the character panel are neither moved nor compared. Main thread only.
class CharRepositioning : public MainComponent {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "CharRepositioning";

  // Characters closer than this in z are moved apart.
  static constexpr float kMinimumDepthGap = 0.12f;
  static constexpr float kDepthStep = 0.125f;
  static constexpr float kRandomDepth = 0.1f;

  // In registration order; nothing is removed (a destroyed character is skipped).
  std::vector<Engine::Handle<Character>> m_Characters;

  void RegisterCharacter(Character* c);
  // Moves each ground character, in list order, 0.125 toward the camera until no other ground
  // character lies within 0.12 of it in z. The moves only go one way, so each scan ends.
  void RepositionCharacters();
  // Moves charact 0.125 plus a random 0 to 0.1 away from the camera for each character (itself
  // included) within 0.12 of it in z.
  void RepositionCharacters(Character* charact);
};
