/*
 * Spreads the registered characters along z, in one of two ways: the pass over all of them lowers
 * z and rescans until nothing is close, the one for a single character raises z in one sweep.
 */
#include "game/CharRepositioning.hpp"

#include "engine/core/Transform.hpp"
#include "engine/maths/Mathf.hpp"
#include "engine/random/Random.hpp"
#include "game/Character.hpp"

namespace {

bool OnGround(const Engine::Handle<Character>& c) { return c && !c->m_InGUI; }

float Depth(const Character& c) { return c.transform()->position().z; }

void MoveDepth(Character& c, float by) {
  Engine::Vector3 position = c.transform()->position();
  position.z += by;
  c.transform()->set_position(position);
}

}  // namespace

void CharRepositioning::RegisterCharacter(Character* c) { m_Characters.emplace_back(c); }

void CharRepositioning::RepositionCharacters() {
  for (const Engine::Handle<Character>& moving : m_Characters) {
    if (!OnGround(moving)) continue;
    bool moved = true;
    while (moved) {  // each move starts the scan again from the first character
      moved = false;
      for (const Engine::Handle<Character>& other : m_Characters)
        if (other.get() != moving.get() && OnGround(other) &&
            Engine::Mathf::Abs(Depth(*moving) - Depth(*other)) < kMinimumDepthGap) {
          // The step exceeds the gap, so one move clears an equal depth: 1.0 against 1.0 becomes
          // 0.875, which is 0.125 apart.
          MoveDepth(*moving, -kDepthStep);
          moved = true;
          break;
        }
    }
  }
}

void CharRepositioning::RepositionCharacters(Character* charact) {
  if (!charact) return;
  // The depth is read afresh for each entry, so a move made for one character counts when the
  // later ones are compared.
  for (const Engine::Handle<Character>& c : m_Characters)
    if (c && Engine::Mathf::Abs(Depth(*charact) - Depth(*c)) < kMinimumDepthGap)
      MoveDepth(*charact, kDepthStep + Engine::Random::Range(0.0f, kRandomDepth));
}
