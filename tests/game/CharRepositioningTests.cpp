/*
 * Checks how characters at nearly one depth are spread apart in z. The tests force depths with
 * SetZ, then trigger the spread by calling RepositionCharacters, with or without a character, or
 * by letting a character land. A character has to start before it takes part, since that is when
 * it joins the list of registered characters.
 */
#include "game/CharRepositioning.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Transform.hpp"
#include "tests/game/CharacterTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::Vector3;

class CharRepositioningTest : public CharacterTest {
 protected:
  CharRepositioning& reposition() { return *scene().app->m_Reposition; }
  static float Z(const Character* c) { return c->transform()->position().z; }
  static void SetZ(Character* c, float z) {
    Vector3 p = c->transform()->position();
    c->transform()->set_position({p.x, p.y, z});
  }
};

TEST_F(CharRepositioningTest, CharactersLandedAtOneDepthEndApartAndPanelCharactersStayPut) {
  std::vector<Character*> ground{MakeCharacter("A", {-4, 2, 0}), MakeCharacter("B", {0, 2, 0}),
                                 MakeCharacter("C", {4, 2, 0})};
  Character* waiting = MakeCharacter("Waiting", {}, true);
  OpenPanel();
  ASSERT_EQ(4u, reposition().m_Characters.size()) << "each character registers at its start";
  for (Character* c : ground) SetZ(c, -7);
  // 0.05 from the others is well inside the 0.12 gap, so this character would be moved, or would
  // push another, if the panel's were compared.
  SetZ(waiting, -7.05f);
  reposition().RepositionCharacters();
  for (size_t i = 0; i < ground.size(); ++i)
    for (size_t j = i + 1; j < ground.size(); ++j)
      EXPECT_GE(std::fabs(Z(ground[i]) - Z(ground[j])), 0.12f) << i << " and " << j;
  EXPECT_FLOAT_EQ(-7.05f, Z(waiting));
  EXPECT_FLOAT_EQ(-7, Z(ground[2])) << "the last found the others moved away, and the panel's is not compared";
  for (Character* c : ground) EXPECT_LE(Z(c), -7) << "moves go toward the camera only";
}

TEST_F(CharRepositioningTest, ACharacterLandingOnTheGroundSpreadsTheDepths) {
  MakeGround("Ground", -20, 20, 1, 0);
  Character* a = MakeCharacter("A", {2, 1, 0});
  Character* b = MakeCharacter("B", {2, 1, 0});
  Step();
  SetZ(b, Z(a));
  a->ApplyGravity(false);  // standing on the ground: it lands at once
  EXPECT_GE(std::fabs(Z(a) - Z(b)), 0.12f);
}

TEST_F(CharRepositioningTest, OneCharacterMovesAwayFromEveryCharacterNearItsDepthItselfIncluded) {
  Character* a = MakeCharacter("A", {-4, 2, 0});
  Character* b = MakeCharacter("B", {4, 2, 0});
  Step();
  SetZ(a, -7);
  SetZ(b, -3);
  reposition().RepositionCharacters(a);
  // With b 4 units away, the one depth near a is its own, and that alone moves it by 0.125 to
  // 0.225; the 1e-5 absorbs float rounding.
  EXPECT_GE(Z(a), -7 + 0.125f);
  EXPECT_LE(Z(a), -7 + 0.225f + 1e-5f);
  EXPECT_EQ(-3, Z(b));
}

}  // namespace
}  // namespace GameTesting
