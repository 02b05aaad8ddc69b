/*
 * Dresses test characters from a small catalogue and checks what ends up on their sprite holders,
 * skin materials and links. The path under test runs from a garment object, matched to the
 * catalogue by its name, through ApplyClothes to the character's holders and skin textures. SetUp
 * fills the catalogue first, because characters and garments look up their entries when they start
 * inside Dressable and Garment. Poses, sprites and textures are numbered, so a value read back
 * tells which catalogue field it came from.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture2D.hpp"
#include "game/Character.hpp"
#include "game/ClothesManager.hpp"
#include "game/ClothesMashineLogos.hpp"
#include "game/ClothesSnapper.hpp"
#include "game/GravityObject.hpp"
#include "tests/game/CharacterTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

// Packs one number into a pose three ways: Pose(7) sits at x 7, is turned 70 about z and has a y
// scale of 7. The x position or the y scale read back from a holder therefore names the pose that
// was applied.
TransformStruct Pose(float x) { return {Vector3(x, 0, 0), Vector3(0, 0, 10 * x), Vector3(1, x, 1)}; }

// A catalogue of a shirt (Upper, priority 2), trousers (Lower, 3, left leg mirrored), a dress
// (Full, 2, with a skirt), jeans (Lower, 2) and a shirt that takes logos; dressable characters have
// a sprite view on every holder and their own skin and skirt materials.
class DressingTest : public CharacterTest {
 protected:
  // The values are positions in m_Clothes, so this order must follow the push_back calls in SetUp.
  enum Id { kShirt, kTrousers, kDress, kJeans, kLogoShirt };

  void SetUp() override {
    CharacterTest::SetUp();
    for (int i = 0; i < 12; ++i)
      sprites.push_back(Engine::Sprite::Create(nullptr, Engine::Rect(0, static_cast<float>(i), 4, 1), {0.5f, 0.5f}));
    // The entries are given bare pointers, so the shared pointers in this vector keep the textures
    // alive while the catalogue is in use.
    for (int i = 0; i < 6; ++i) textures.push_back(std::make_shared<Engine::Texture2D>(4, 4));
    std::vector<ClothesParameter>& c = scene().clothes->m_Clothes;
    c.push_back(Entry("Shirt", BodyPart::Upper, 2, 0));
    c.push_back(Entry("Trousers", BodyPart::Lower, 3, 3));
    c.back().m_MirrorSprites = true;
    // Base 6 gives the dress sprites 6, 7 and 8 and texture 2. Its legs come from the separate
    // full fields, which hold sprites 9 and 10, poses 7 to 10 and texture 4.
    c.push_back(Entry("Dress", BodyPart::Full, 2, 6));
    c.back().m_FullRight1 = Pose(7);
    c.back().m_FullRight2 = Pose(8);
    c.back().m_FullLeft1 = Pose(9);
    c.back().m_FullLeft2 = Pose(10);
    c.back().m_FullSprite1 = sprites[9];
    c.back().m_FullSprite2 = sprites[10];
    c.back().m_FullBodyTexture = textures[4].get();
    c.back().m_SkirtTexture = textures[5].get();
    c.back().m_SkirtPosition = Vector3(0, -0.3f, 0);
    // The jeans share the shirt's sprites from base 0 on, but a shirt paints no legs, so sprite 0
    // on a leg holder can be traced to the jeans. Their priority 2 equals the shirt's, which the
    // test of the drawing order needs.
    c.push_back(Entry("Jeans", BodyPart::Lower, 2, 0));
    c.push_back(Entry("LogoShirt", BodyPart::Upper, 1, 0));
    c.back().m_CanAddLogo = true;
  }

  // Sprites from base on: 1, 2, body; the body texture is texture base / 3.
  ClothesParameter Entry(const std::string& name, BodyPart part, int32_t priority, size_t base) {
    ClothesParameter p;
    p.m_Name = name;
    p.m_BodyPart = part;
    p.m_TexturePriority = priority;
    p.m_Right1 = Pose(1);
    p.m_Right2 = Pose(2);
    p.m_Left1 = Pose(3);
    p.m_Left2 = Pose(4);
    p.m_Body = Pose(5);
    p.m_Sprite1 = sprites[base];
    p.m_Sprite2 = sprites[base + 1];
    p.m_BodySprite = sprites[base + 2];
    p.m_BodySprite2 = sprites[base + 2];
    p.m_BodyTexture = textures[base / 3].get();
    return p;
  }

  Character* Dressable(const std::string& name, int32_t upper = -1, int32_t lower = -1) {
    Character* character = MakeCharacter(name, {0, 4, 0});
    Transform* t = character->transform();
    // The holders, skin, skirt and logos must be in place before the Step at the end, in which the
    // character starts and paints the ids it was given. An id of −1 leaves that half undressed.
    for (std::string_view path : kHolders) Part(t, path)->gameObject()->AddComponent<Engine::SpriteRenderer>();
    for (std::string_view path : {Character::kBodySkin, Character::kSkirt}) {
      auto* view = Part(t, path)->gameObject()->AddComponent<Engine::SpriteRenderer>();
      // emplace_back returns the new shared pointer, and the vector keeps the material alive. When
      // the vector grows, the pointers move but the material stays where it is.
      view->set_material(materials.emplace_back(std::make_shared<Engine::Material>("Sprites/Default")).get());
    }
    for (int i = 0; i < 3; ++i) GameObject::Create("Logo" + std::to_string(i), Part(t, Character::kLogos))->SetActive(false);
    character->m_ClothesUpperID = upper;
    character->m_ClothesLowerID = lower;
    Step();
    return character;
  }

  // A garment of the catalogue lying on floor 0, with its packed and full looks.
  ClothesSnapper* Garment(const std::string& name, Vector3 position = {3, 2, 0}) {
    // The object's name is the key into the catalogue, so it has to match an m_Name for the
    // garment to get parameters. Both looks are created ahead of the snapper, so they are there
    // when it starts.
    GravityObject* gravity = MakeObject<GravityObject>(name, position, 0);
    for (std::string_view child : {ClothesSnapper::kPacked, ClothesSnapper::kParts})
      GameObject::Create(std::string(child), gravity->transform());
    auto* garment = gravity->gameObject()->AddComponent<ClothesSnapper>();
    Step();
    return garment;
  }

  static Transform* Part(Transform* t, std::string_view path) { return t->Find(path); }
  static Engine::Sprite* SpriteAt(Character& c, std::string_view path) {
    return c.transform()->Find(path)->GetComponent<Engine::SpriteRenderer>()->sprite();
  }
  static Engine::Material& Skin(Character& c) {
    return *c.m_BodySkin->GetComponent<Engine::SpriteRenderer>()->material();
  }

  static constexpr std::string_view kHolders[] = {
      Character::kArmRightSprite1, Character::kArmRightSprite2, Character::kArmLeftSprite1, Character::kArmLeftSprite2,
      Character::kLegRightSprite1, Character::kLegRightSprite2, Character::kLegLeftSprite1, Character::kLegLeftSprite2,
      Character::kBodySprite,      Character::kBodySprite2};

  std::vector<Engine::Sprite*> sprites;
  std::vector<std::shared_ptr<Engine::Texture2D>> textures;
  std::vector<std::shared_ptr<Engine::Material>> materials;
};

TEST_F(DressingTest, EachBodyPartPaintsItsHoldersWithItsPosesAndLeavesTheOthers) {
  struct Case {
    Id id;
    // The sprite index per holder (kHolders order), −1 for a holder left empty.
    std::vector<int> sprite;
    std::vector<float> poseX;
    bool leftLegsFlipped;
    Engine::Texture* upper;
    Engine::Texture* lower;
    bool skirt;
  };
  // Read a row as two holders each for the right arm, left arm, right leg, left leg and body. The
  // shirt fills the arms and the first body holder, the trousers the legs and the second, and the
  // dress all ten.
  const std::vector<Case> cases = {
      {kShirt, {0, 1, 0, 1, -1, -1, -1, -1, 2, -1}, {1, 2, 3, 4, 0, 0, 0, 0, 5, 0}, false, textures[0].get(), nullptr,
       false},
      {kTrousers, {-1, -1, -1, -1, 3, 4, 3, 4, -1, 5}, {0, 0, 0, 0, 1, 2, 3, 4, 0, 5}, true, nullptr, textures[1].get(),
       false},
      {kDress, {6, 7, 6, 7, 9, 10, 9, 10, 8, 8}, {1, 2, 3, 4, 7, 8, 9, 10, 5, 5}, false, textures[2].get(),
       textures[4].get(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(scene().clothes->m_Clothes[c.id].m_Name);
    // Each row dresses a new character, so a holder expected to be empty can't carry paint from
    // the row before.
    Character& ann = *Dressable("Ann" + std::to_string(c.id));
    scene().clothes->ApplyClothes(ann, c.id);
    for (size_t h = 0; h < std::size(kHolders); ++h) {
      SCOPED_TRACE(kHolders[h]);
      Transform* holder = ann.transform()->Find(kHolders[h]);
      Engine::Sprite* expected = c.sprite[h] < 0 ? nullptr : sprites[static_cast<size_t>(c.sprite[h])];
      EXPECT_EQ(expected, SpriteAt(ann, kHolders[h]));
      if (!expected) continue;
      EXPECT_TRUE(holder->gameObject()->activeSelf());
      EXPECT_FLOAT_EQ(c.poseX[h], holder->localPosition().x);
      EXPECT_FLOAT_EQ(c.poseX[h], holder->localScale().y);
      // Both legs share their two sprites, so a mirrored garment flips the left ones. Of these
      // rows only the trousers set m_MirrorSprites.
      bool leftLeg = kHolders[h] == Character::kLegLeftSprite1 || kHolders[h] == Character::kLegLeftSprite2;
      EXPECT_EQ(leftLeg && c.leftLegsFlipped, holder->GetComponent<Engine::SpriteRenderer>()->flipX());
    }
    EXPECT_EQ(c.upper, Skin(ann).GetTexture(ClothesManager::kUpperTexture));
    EXPECT_EQ(c.lower, Skin(ann).GetTexture(ClothesManager::kLowerTexture));
    if (c.id != kTrousers) {
      EXPECT_EQ(c.skirt, ann.m_Skirt->gameObject()->activeSelf());
    }
  }
  // The dress's skirt wears its texture at its bone's place.
  Character& dressed = *Dressable("Dressed", kDress);
  EXPECT_EQ(textures[5].get(), dressed.m_Skirt->GetComponent<Engine::SpriteRenderer>()->material()->mainTexture());
  EXPECT_FLOAT_EQ(-0.3f, dressed.m_SkirtBone->localPosition().y);
  EXPECT_TRUE(dressed.m_HasFullBody) << "an upper id naming a full garment dresses the full body at start";
  EXPECT_EQ(nullptr, dressed.m_UpperPart.get()) << "no garment object belongs to start-up clothes";
}

TEST_F(DressingTest, TheLowerGarmentIsDrawnInFrontOnlyWithTheHigherPriority) {
  // The trousers' 3 beats the shirt's 2, while the jeans' 2 merely ties with it, and a tie keeps
  // the lower garment behind.
  Character& higher = *Dressable("Higher", kShirt, kTrousers);
  EXPECT_EQ(1.0f, Skin(higher).GetFloat(ClothesManager::kLowerInFront));
  Character& equal = *Dressable("Equal", kShirt, kJeans);
  EXPECT_EQ(0.0f, Skin(equal).GetFloat(ClothesManager::kLowerInFront));
}

TEST_F(DressingTest, UnknownClothesAreLoggedAndPaintNothing) {
  Character& ann = *Dressable("Ann");
  // Each expected error is announced before the call that logs it. The catalogue ends at id 4, so
  // 9 names nothing. The Sock error is expected twice, once for the direct GetParameters call and
  // once for the garment's own look-up when it starts.
  ExpectConsoleError("no clothes with the id 9");
  scene().clothes->ApplyClothes(ann, 9);
  EXPECT_EQ(nullptr, SpriteAt(ann, Character::kArmRightSprite1));
  ExpectConsoleError("has no garment Sock");
  EXPECT_EQ(nullptr, scene().clothes->GetParameters("Sock"));
  ExpectConsoleError("has no garment Sock");
  ClothesSnapper* sock = Garment("Sock");
  EXPECT_FALSE(sock->m_Parameters);
  sock->ApplyClothes(&ann);
  EXPECT_EQ(nullptr, ann.m_UpperPart.get());
}

TEST_F(DressingTest, UpperThenFullThenLowerPushOutWhatEachReplaces) {
  Character& ann = *Dressable("Ann");
  ClothesSnapper* shirt = Garment("Shirt");
  ClothesSnapper* dress = Garment("Dress");
  ClothesSnapper* jeans = Garment("Jeans");
  Transform* floor = scene().floors[0]->transform();

  // Putting a garment on keeps its object: it is switched off, hung under the character and
  // recorded as the worn part, so that it can be pushed out again later.
  shirt->ApplyClothes(&ann);
  EXPECT_EQ(shirt->gameObject(), ann.m_UpperPart.get());
  EXPECT_EQ(ann.transform(), shirt->transform()->parent());
  EXPECT_FALSE(shirt->gameObject()->activeSelf());
  EXPECT_EQ(kShirt, ann.m_ClothesUpperID);

  dress->ApplyClothes(&ann);
  EXPECT_EQ(dress->gameObject(), ann.m_UpperPart.get());
  EXPECT_TRUE(ann.m_HasFullBody);
  EXPECT_EQ(kDress, ann.m_ClothesUpperID);
  EXPECT_TRUE(shirt->gameObject()->activeSelf()) << "the shirt is pushed out";
  EXPECT_EQ(floor, shirt->transform()->parent());
  EXPECT_TRUE(shirt->m_PackedObject->activeSelf());
  EXPECT_FALSE(shirt->m_Parts->gameObject()->activeSelf());
  // The pushed-out shirt takes a moment to reach its place at the character's position, 0.1 lower
  // in z, so the place is compared after a wait.
  StepSeconds(0.3f);
  Vector3 feet = ann.transform()->position();
  EXPECT_NEAR(feet.x, shirt->transform()->position().x, 1e-4f);
  EXPECT_NEAR(feet.y, shirt->transform()->position().y, 1e-4f);
  EXPECT_NEAR(feet.z - 0.1f, shirt->transform()->position().z, 1e-4f);

  // The jeans cover the legs alone, but the dress takes up both halves and has to go as a whole.
  // Its sprites, upper texture and skirt are cleared too; otherwise the arms would go on showing a
  // garment that is no longer worn.
  jeans->ApplyClothes(&ann);
  EXPECT_FALSE(ann.m_HasFullBody);
  EXPECT_EQ(nullptr, ann.m_UpperPart.get());
  EXPECT_EQ(jeans->gameObject(), ann.m_LowerPart.get());
  EXPECT_TRUE(dress->gameObject()->activeSelf()) << "the dress is pushed out";
  EXPECT_EQ(nullptr, SpriteAt(ann, Character::kArmRightSprite1)) << "the dress's painting is reset";
  EXPECT_EQ(nullptr, Skin(ann).GetTexture(ClothesManager::kUpperTexture));
  EXPECT_FALSE(ann.m_Skirt->gameObject()->activeSelf());
  EXPECT_EQ(sprites[0], SpriteAt(ann, Character::kLegRightSprite1)) << "the jeans are painted alone";
  EXPECT_EQ(kDress, ann.m_ClothesUpperID) << "ids stay until overwritten";
}

TEST_F(DressingTest, ACostumePutsOnItsCarriedHalfFirst) {
  Character& ann = *Dressable("Ann");
  ClothesSnapper* top = Garment("Shirt");
  ClothesSnapper* bottom = Garment("Trousers");
  GameObject::Create(std::string(ClothesSnapper::kCostumeParts), top->transform());
  // Builds a costume by hand: the trousers hang switched off under the shirt, and the two point at
  // each other. Putting it on must cut both links, because from then on each half is a worn part
  // of its own.
  bottom->transform()->SetParent(top->transform());
  bottom->gameObject()->SetActive(false);
  bottom->m_CostumeParent = top;
  top->m_Costume = bottom;
  top->ApplyClothes(&ann);
  EXPECT_EQ(bottom->gameObject(), ann.m_LowerPart.get());
  EXPECT_EQ(top->gameObject(), ann.m_UpperPart.get());
  EXPECT_FALSE(top->m_Costume);
  EXPECT_FALSE(bottom->m_CostumeParent);
  EXPECT_EQ(1.0f, Skin(ann).GetFloat(ClothesManager::kLowerInFront)) << "both halves are painted";
  // The Step gives the removal of the costume's parts object a frame to take effect before it is
  // looked for.
  Step();
  EXPECT_EQ(nullptr, top->transform()->Find(ClothesSnapper::kCostumeParts));
}

TEST_F(DressingTest, OnlyGarmentsThatTakeLogosChangeTheChestLogo) {
  Character& ann = *Dressable("Ann");
  auto logo = [&](int i) { return ann.m_Logos->GetChild(i)->gameObject()->activeSelf(); };
  const std::vector<ClothesParameter>& c = scene().clothes->m_Clothes;
  ann.ApplyLogo(c[kLogoShirt], 1);
  ann.ApplyLogo(c[kLogoShirt], 2);
  EXPECT_FALSE(logo(1));
  EXPECT_TRUE(logo(2));
  EXPECT_EQ(2, ann.m_LastLogosID);
  ann.ApplyLogo(c[kTrousers], 0);
  EXPECT_TRUE(logo(2)) << "a lower garment never changes logos";
  EXPECT_FALSE(logo(0));
  ann.ApplyLogo(c[kShirt], 0);
  EXPECT_FALSE(logo(2)) << "a garment without logos hides the one shown";
  EXPECT_FALSE(logo(0));
}

}  // namespace
}  // namespace GameTesting
