/*
 * Tests small parts used with characters, on objects made on the spot: sounds given in turn,
 * volume by distance from the camera, a tint on a view's own material, and touches handed from a
 * child to its targets. SetUp puts a MainCamera on the scene's camera, which the volume test
 * measures from. Components do their setup as frames run, so the tests that add them call Step
 * before checking the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scenes/Resources.hpp"
#include "game/AudioController.hpp"
#include "game/ChildCollider.hpp"
#include "game/CreateMaterialInstance.hpp"
#include "game/MainCamera.hpp"
#include "game/ObjectBottom.hpp"
#include "game/SoundList.hpp"
#include "tests/game/GameTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Lines = std::vector<std::string>;

class CharacterPartsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    BuildGame([](GameTestScene& s) { s.mainCamera->gameObject()->AddComponent<MainCamera>(); });
    Step();
  }
};

TEST_F(CharacterPartsTest, ASoundListGivesItsClipsInTurnAndNothingWhenEmpty) {
  const std::vector<Engine::AudioClip*>& clips = scene().clips;
  SoundList list;
  EXPECT_EQ(nullptr, list.GetSound());
  list.m_Sounds = {clips[0], clips[1], clips[2]};
  std::vector<Engine::AudioClip*> given;
  // Five calls over three clips wrap once, giving 0, 1, 2, 0, 1.
  for (int i = 0; i < 5; ++i) given.push_back(list.GetSound());
  EXPECT_EQ((std::vector<Engine::AudioClip*>{clips[0], clips[1], clips[2], clips[0], clips[1]}), given);
  list.index = 7;  // stored data past the end starts over
  EXPECT_EQ(clips[0], list.GetSound());
  EXPECT_EQ(1, list.index);
}

TEST_F(CharacterPartsTest, TheVolumeFallsWithTheDistanceFromTheCameraWhilePlaying) {
  Engine::Vector3 camera = mainCamera().transform()->position();
  GameObject* speaker = GameObject::Create("Speaker");
  auto* source = speaker->AddComponent<Engine::AudioSource>();
  source->playOnAwake = false;
  source->clip = scene().clips[0];
  // Looping keeps the source playing through the cases, however short the clip; the volume is
  // updated just while it plays.
  source->loop = true;
  auto* controller = speaker->AddComponent<AudioController>();
  Step();
  EXPECT_EQ(mainCamera().transform(), controller->m_Camera.get());
  struct Case {
    float distance;
    float volume;
  };
  // The volume is 1 up to a distance of 5, then falls evenly to 0 at 15: at 10 it is (15 - 10) /
  // 10 = 0.5. The cases 4 and 20 check that it stays within 0 and 1.
  for (Case c : {Case{4, 1}, Case{10, 0.5f}, Case{20, 0}, Case{15, 0}, Case{5, 1}}) {
    // Measured in x and y only: the depth between them does not count.
    speaker->transform()->set_position({camera.x + c.distance * 0.6f, camera.y + c.distance * 0.8f, camera.z + 30});
    source->Play();
    Step();
    EXPECT_NEAR(c.volume, source->volume, 1e-5f) << "at " << c.distance;
  }
  // The maximum scales the result: 0.5 * 0.5 = 0.25 at distance 10.
  controller->m_MaxVolume = 0.5f;
  speaker->transform()->set_position({camera.x + 10, camera.y, 0});
  Step();
  EXPECT_NEAR(0.25f, source->volume, 1e-5f);
  source->Stop();
  // The distance would give 0.25 here, so finding 0.9 unchanged shows that nothing was written.
  source->volume = 0.9f;
  Step();
  EXPECT_EQ(0.9f, source->volume) << "a silent source is left alone";
}

TEST_F(CharacterPartsTest, TheUnderColourTintsOnlyTheViewsOwnMaterial) {
  auto shared = std::make_shared<Engine::Material>("Sprites/Default");
  Engine::Resources::provider().AddAsset("Materials/Body", shared);
  const Engine::Color tint(0.2f, 0.4f, 0.6f, 1);
  std::vector<Engine::SpriteRenderer*> views;
  for (const char* name : {"Tinted", "Plain"}) {
    GameObject* object = GameObject::Create(name);
    views.push_back(object->AddComponent<Engine::SpriteRenderer>());
    views.back()->set_sharedMaterial(shared.get());
  }
  views[0]->gameObject()->AddComponent<CreateMaterialInstance>()->m_Color = tint;
  Step();
  // Both views start with the one shared material, so a tint written there would reach Plain too;
  // the colour must be in this view's own copy and not in shared.
  EXPECT_EQ(tint, views[0]->material()->GetColor(CreateMaterialInstance::kColorUnder));
  EXPECT_NE(tint, shared->GetColor(CreateMaterialInstance::kColorUnder));
  EXPECT_EQ(shared.get(), views[1]->sharedMaterial());

  ExpectConsoleError("has no sprite view");
  GameObject::Create("Bare")->AddComponent<CreateMaterialInstance>();
  Step();
}

TEST_F(CharacterPartsTest, AChildColliderPassesEachTouchToItsParentsComponentsOnly) {
  Probe* parent = MakeObject<Probe>("Box", {0, 5, 0});
  GameObject* child = GameObject::Create("Handle", parent->transform());
  child->AddComponent<ObjectBottom>();
  auto* collider = child->AddComponent<ChildCollider>();
  Step();
  // With no targets listed, the collider takes the one from its parent object.
  ASSERT_EQ(1u, collider->m_Parent.size());
  EXPECT_EQ(parent, collider->m_Parent[0].get());
  collider->ActionDown({});
  collider->ActionStay({});
  collider->ActionClick({});
  collider->ActionUp({});
  // The last click is the parent's own: its release came within half a second of its down.
  EXPECT_EQ((Lines{"Box.Down", "Box.Stay", "Box.Click", "Box.Up", "Box.Click"}), Journal());
  EXPECT_FALSE(collider->m_Pressed) << "the child itself is never pressed";

  // Listed targets win over the parent, in their order.
  Probe* first = MakeObject<Probe>("First", {3, 5, 0});
  Probe* second = MakeObject<Probe>("Second", {6, 5, 0});
  GameObject* other = GameObject::Create("Other", parent->transform());
  other->AddComponent<ObjectBottom>();
  // Inactive while the list is filled, so that the component starts with its targets and does not
  // fall back on the parent.
  other->SetActive(false);
  auto* listed = other->AddComponent<ChildCollider>();
  // Second comes first here, against the order of creation, so the journal can tell the two orders
  // apart.
  listed->m_Parent = {second, first};
  other->SetActive(true);
  Step();
  Journal().clear();
  listed->ActionDown({});
  EXPECT_EQ((Lines{"Second.Down", "First.Down"}), Journal());
}

}  // namespace
}  // namespace GameTesting
