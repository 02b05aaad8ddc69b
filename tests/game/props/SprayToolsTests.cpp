/*
 * Checks three hand-held tools, a perfume, a hair dryer and a hair spray, that act on whatever
 * part of a character is within their reach. The fixture places small colliders for hair, hat and
 * beard far apart in height, so a tool's y chooses its target. Perfume and dryer are held in place
 * frame by frame and judged by console lines, the target they remember and the character's face
 * and hair. The spray is called once at a time, so its colour steps can be worked out exactly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/console/ConsoleEntry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/props/HairDryerMovable.hpp"
#include "game/props/HairSpray.hpp"
#include "game/props/Parfume.hpp"
#include "tests/game/props/PropsTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

// A layer index; it is shifted into a mask where a tool's layers are set.
constexpr int32_t kPartsLayer = 30;

// A character at (8, 1) (its body collider spans x 7.5 to 8.5, y 0 to 2.35) whose head holds, on
// their own layer, the colliders "HairTrigger" at (8, 6), "BeardParent" at (8, 10) and "Hat" at
// (8, 8), the hair pieces under "Hair" and an animator on "Hair" with the states "Idle" and
// "HairAnimation".
class SprayToolsTest : public CharacterPropsTest {
 protected:
  void SetUp() override {
    CharacterPropsTest::SetUp();
    kid = MakeCharacter("Kid", {8, 1, 0});
    Transform* head = kid->transform()->Find("Body1/Spine1/Spine2/Spine3/Head 1");
    Part(head, "HairTrigger", 6);
    Part(head, "Hat", 8);
    beard = Part(head, "BeardParent", 10);
    hair = GameObject::Create("Hair", head)->transform();
    // The hair's controller has no parameters, so the test tells what plays from the state itself.
    // The pointer is kept in the fixture because the animator is given a raw one.
    hairController = Engine::AnimatorController::Parse(
        R"({"parameters": [], "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "loop": true},
            {"name": "HairAnimation", "loop": true}]}]})",
        "HairController");
    hair->gameObject()->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(hairController.get());
    Step();
  }
  // Takes an existing child of that name or creates one, then places it in world space. The size
  // is divided by the part's world scale to give a collider 0.3 wide: at scale 0.5 the local size
  // is 0.6, and 0.6 * 0.5 = 0.3. The scale must not be zero.
  Transform* Part(Transform* head, const std::string& name, float y) {
    Transform* part = head->Find(name);
    if (!part) part = GameObject::Create(name, head)->transform();
    part->gameObject()->set_layer(kPartsLayer);
    part->set_position({8, y, 0});
    auto* collider = part->gameObject()->AddComponent<Engine::BoxCollider2D>();
    collider->set_isTrigger(true);
    collider->set_size({0.3f / part->lossyScale().x, 0.3f / part->lossyScale().y});
    return part;
  }
  // A hair piece with a sprite and a sprite child, shown, in the colour.
  static Transform* Piece(Transform* parent, const std::string& name, Color color) {
    // The same colour goes on the piece and on its child, so a test can tell which of the two was
    // tinted.
    GameObject* piece = GameObject::Create(name, parent);
    piece->AddComponent<Engine::SpriteRenderer>()->set_color(color);
    GameObject::Create("Part", piece->transform())->AddComponent<Engine::SpriteRenderer>()->set_color(color);
    return piece->transform();
  }
  template <class T>
  T* Tool(const std::string& name, const std::string& emitter) {
    // Parked at y 20, well above the character's parts, so that the first step finds nothing to
    // spray.
    auto* tool = MakeObject<T>(name, {0, 20, 0});
    Transform* parent = tool->transform();
    GameObject::Create(emitter, parent)->AddComponent<Engine::ParticleSystem>();
    // The mask needs both layers: one for the placed parts, the other for the character's own body
    // collider.
    tool->m_CharacterLayer = (1 << kPartsLayer) | (1 << Character::kIdleLayer);
    Step();
    return tool;
  }
  // Holds the pressed tool at the point for the time, a stay step each frame (the finger's
  // following is left out: the tool is put there).
  template <class T>
  void Hold(T* tool, Vector3 at, float seconds) {
    // Runs at least once for a positive time; a time of kDt gives exactly one frame. The position
    // is set again before each Spray, so anything that moves the tool during the step does not add
    // up.
    for (float t = 0; t < seconds; t += kDt) {
      tool->transform()->set_position(at);
      tool->Spray();
      Step();
    }
  }
  int Logged(const std::string& line) const {
    int count = 0;
    // The cast is needed because console() is not a const method; the entries are only read. Whole
    // messages are compared, so a line that merely contains the text is not counted.
    for (const Engine::ConsoleEntry& entry : const_cast<SprayToolsTest*>(this)->console().entries())
      count += entry.message == line;
    return count;
  }
  std::string HairState() const {
    // The state is known by the hash of its name, so the wanted name is hashed for the comparison.
    // Any other state is reported as Idle.
    auto* animator = hair->GetComponent<Engine::Animator>();
    return animator->GetCurrentAnimatorStateInfo(0).shortNameHash == Engine::Animator::StringToHash("HairAnimation")
               ? "HairAnimation"
               : "Idle";
  }
  bool EyesClosed() const {
    return kid->transform()->Find(Character::kEyes)->GetComponent<Engine::Animator>()->GetBool("Close");
  }

  Character* kid = nullptr;
  Transform* hair = nullptr;
  Transform* beard = nullptr;
  std::shared_ptr<Engine::AnimatorController> hairController;
};

TEST_F(SprayToolsTest, PerfumePlaysOncePerApproachOrEveryLoopAtTheCharacterItself) {
  struct Case {
    bool loop;
    int plays;
  };
  // The tool is held for 0.4 + 2.8 = 3.2 s in all. With a loop of 1.5 s, plays begin at about 0,
  // 1.5 and 3 s, which makes three starts but two ends; without looping there is the single start.
  for (Case c : {Case{false, 1}, Case{true, 3}}) {
    SCOPED_TRACE(c.loop);
    // The lines of the case before must go, or they would be counted again.
    console().Clear();
    auto* perfume = Tool<Parfume>(c.loop ? "Looping" : "Once", "Particle_flow");
    perfume->m_Loop = c.loop;
    perfume->m_SprayEmotion = ExpressionType::Laugh;
    Hold(perfume, {7.2f, 1.5f, 0}, 0.4f);
    EXPECT_EQ(ExpressionType::Laugh, kid->m_CurrentEmotion);
    Hold(perfume, {7.2f, 1.5f, 0}, 2.8f);
    EXPECT_EQ(c.plays, Logged("play"));
    EXPECT_EQ(c.loop ? 3 : 0, Logged("loop"));
    EXPECT_EQ(c.loop ? 2 : 0, Logged("end anim"));
    EXPECT_EQ(c.loop ? 3 : 0, Logged("1.5"));
    // A single frame over nothing is enough to forget the target, and so the return below counts
    // as a new approach.
    Hold(perfume, {7.2f, 14, 0}, kDt);
    EXPECT_FALSE(perfume->m_LastTarget) << "empty space";
    Hold(perfume, {7.2f, 1.5f, 0}, kDt);
    EXPECT_EQ(c.plays + 1, Logged("play")) << "back again";
    // The body's edge is at x 7.5, so this point is 1.2 away, while the earlier 7.2 was 0.3 away.
    Hold(perfume, {6.3f, 1.5f, 0}, kDt);
    EXPECT_FALSE(perfume->m_LastTarget) << "more than 1 away";
    // Only 0.15 from the hair's collider, so the distance is not what makes it fail.
    Hold(perfume, {7.7f, 6, 0}, kDt);
    EXPECT_FALSE(perfume->m_LastTarget) << "the hair's collider does not carry the character";
    // Takes this tool out of the scene before the next case creates its own.
    perfume->gameObject()->SetActive(false);
  }
}

TEST_F(SprayToolsTest, TheHandDryerBlowsHairOrBeardKeepsItsTargetOverOtherPartsAndStopsAtNothing) {
  auto* dryer = Tool<HairDryerMovable>("Dryer", "Particle_flow");
  dryer->m_SprayEmotion = ExpressionType::Laugh;
  dryer->m_Loop = true;
  // The hair's edge is at x 7.85, so the dryer works from 1.35 away, farther than the distance at
  // which the perfume lost its target.
  Hold(dryer, {6.5f, 6, 0}, 0.1f);
  EXPECT_EQ(kid, dryer->m_LastTarget.get());
  EXPECT_EQ("HairAnimation", HairState());
  EXPECT_TRUE(EyesClosed());
  Hold(dryer, {6.5f, 8, 0}, 0.1f);
  EXPECT_EQ(kid, dryer->m_LastTarget.get()) << "the hat keeps whoever it blew";
  console().Clear();
  // The loop began at the hair, about 0.2 s before this hold. Its next rounds fall near 1.3 and
  // 2.8 s into the 3.2 s, which gives two lines; a loop started on each step would log far more.
  Hold(dryer, {6.5f, 10, 0}, 3.2f);
  EXPECT_EQ(2, Logged("1.5")) << "one loop at a time (the one started at the hair still waits), not one per step";
  Hold(dryer, {6.5f, 14, 0}, kDt);
  EXPECT_FALSE(dryer->m_LastTarget);
  EXPECT_EQ("Idle", HairState());
  EXPECT_FALSE(EyesClosed());

  Hold(dryer, {6.5f, 6, 0}, 0.1f);
  EXPECT_TRUE(EyesClosed());
  // The dryer is still at the hair here, so it is the release and not the distance that opens the
  // eyes.
  dryer->ActionUp({});
  Step();
  EXPECT_FALSE(EyesClosed()) << "let go, the eyes open";
}

TEST_F(SprayToolsTest, TheSprayTintsShownPiecesTowardsItsColourAndLeavesRespawnChildren) {
  // Brown has no blue and the spray colour has full blue, so after one tint the blue channel
  // equals the delta used.
  const Color brown(0.4f, 0.2f, 0, 1);
  const Color blue(0, 0, 1, 1);
  Transform* plain = Piece(hair, "Plain", brown);
  Transform* tagged = Piece(hair, "Tagged", brown);
  tagged->gameObject()->set_tag("Respawn");
  Transform* hidden = Piece(hair, "Hidden", brown);
  hidden->gameObject()->SetActive(false);
  auto* spray = Tool<HairSpray>("Spray", "Particle_spray");
  spray->m_Color = blue;
  spray->ActionDown({});
  // Set after the press, so that the tint starts from exactly this value whatever the press does
  // to it.
  spray->m_Delta = 0.5f;
  spray->transform()->set_position({7.2f, 5.8f, 0});
  spray->ChangeColor();
  // Halfway from (0.4, 0.2, 0) to (0, 0, 1) is (0.2, 0.1, 0.5).
  Color half = Color::Lerp(brown, blue, 0.5f);
  EXPECT_EQ(half, plain->GetComponent<Engine::SpriteRenderer>()->color());
  EXPECT_EQ(half, plain->GetChild(0)->GetComponent<Engine::SpriteRenderer>()->color());
  float taggedBlue = tagged->GetComponent<Engine::SpriteRenderer>()->color().b;
  EXPECT_GT(taggedBlue, half.b) << "the delta grew by the frame time / 50 for the next piece";
  // The second piece is tinted with 0.5 + kDt / 50, and its blue shows that number directly. The
  // order of the pieces under the hair therefore matters to this test.
  EXPECT_NEAR(half.b + kDt / 50, taggedBlue, 1e-4f);
  EXPECT_EQ(brown, tagged->GetChild(0)->GetComponent<Engine::SpriteRenderer>()->color());
  EXPECT_EQ(brown, hidden->GetComponent<Engine::SpriteRenderer>()->color());

  Transform* whisker = Piece(beard, "Whisker", brown);
  // A delta of 1 reaches the full colour in one call, so the beard can be compared with plain
  // blue.
  spray->m_Delta = 1;
  spray->transform()->set_position({7.2f, 9.8f, 0});
  spray->ChangeColor();
  EXPECT_EQ(blue, whisker->GetComponent<Engine::SpriteRenderer>()->color());
  spray->transform()->set_position({6.0f, 9.8f, 0});
  // Back to brown first, because another tint of a piece that is already blue could not be seen.
  // At x 6 the tool is 1.85 from the beard's edge, against 0.65 before.
  whisker->GetComponent<Engine::SpriteRenderer>()->set_color(brown);
  spray->ChangeColor();
  EXPECT_EQ(brown, whisker->GetComponent<Engine::SpriteRenderer>()->color()) << "out of reach";
}

}  // namespace
}  // namespace GameTesting
