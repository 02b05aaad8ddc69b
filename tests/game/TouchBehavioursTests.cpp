/*
 * Puts one small touch or trigger behaviour at a time on a game floor and checks what the player
 * would see or hear. Most tests build their objects, run a frame, touch them through the main
 * camera and step past the time the effect takes. Tap covers a whole touch, while tests that care
 * about the moment between down and up call Begin, Move and End themselves. Sounds are read back
 * from the audio log through Played, and areas that only sense overlaps sit on a layer that
 * touches pass through.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioLog.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/Drawer.hpp"
#include "game/EmotionOnTrigger.hpp"
#include "game/EnableObjectOnClick.hpp"
#include "game/EnableTweenOnClick.hpp"
#include "game/GravityObject.hpp"
#include "game/HatTrigger.hpp"
#include "game/ObjectBottom.hpp"
#include "game/RandomGroundPosition.hpp"
#include "game/RotateOnDown.hpp"
#include "game/RotateOnGround.hpp"
#include "game/SoundDownObject.hpp"
#include "game/SoundObject.hpp"
#include "game/SwitchSpriteOnClick.hpp"
#include "game/TriggerDrag.hpp"
#include "game/TweenLocalPosition.hpp"
#include "packages/propertytween/TweenScale.hpp"
#include "tests/game/CharacterTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// Used for the areas made by TriggerArea and for the head in the hat test, so that a touch aimed
// at a box or hat over them reaches that object and not the area.
constexpr int32_t kIgnoreRaycastLayer = 2;

// Floor 0 with its ground's top at y 1.
class TouchBehavioursTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    MakeGround("Ground", -20, 20, 1);
  }
  // A kinematic trigger of the size at the position, on a layer touches pass through.
  GameObject* TriggerArea(const std::string& name, Vector3 position, Engine::Vector2 size) {
    // Parented to floor 0, like the other loose objects these tests make.
    GameObject* area = GameObject::Create(name, scene().floors[0]->transform());
    area->transform()->set_position(position);
    area->set_layer(kIgnoreRaycastLayer);
    auto* collider = area->AddComponent<Engine::BoxCollider2D>();
    collider->set_isTrigger(true);
    collider->set_size(size);
    // Kinematic, so the area stays where it is put instead of falling.
    area->AddComponent<Engine::Rigidbody2D>()->set_bodyType(Engine::RigidbodyType2D::Kinematic);
    return area;
  }
  // Reads the position at the time of the call, so a tap also finds an object that is in the
  // middle of a slide.
  void Tap(const Engine::Component* object) { TapWorld(object->transform()->position(), mainCamera()); }
  std::vector<std::string> Played() {
    std::vector<std::string> clips;
    // Only Play events count, so one-shots and stops leave no trace here. The clips come in the
    // order they started, over the whole test so far.
    for (const Engine::AudioLogEntry& entry : audioLog().values())
      if (entry.event == Engine::AudioEvent::Play) clips.push_back(entry.clip);
    return clips;
  }
};

TEST_F(TouchBehavioursTest, ADrawerTappedTwiceSlidesOpenWithItsContentsThenShutAndHidesThem) {
  auto* drawer = MakeObject<Drawer>("Drawer", {0, 3, 0});
  // No field of the drawer is set to this object; it is just a child with this name, hidden at
  // first.
  GameObject* contents = GameObject::Create("HoldParent", drawer->transform());
  contents->SetActive(false);
  auto* slide = drawer->gameObject()->AddComponent<TweenLocalPosition>();
  slide->duration = 0.3f;
  // Disabled so that nothing slides before the first tap.
  slide->set_enabled(false);
  drawer->gameObject()->AddComponent<Engine::AudioSource>()->playOnAwake = false;
  // Given in local space, 1.5 to the right of the shut position, which is what the checks on
  // localPosition compare with.
  drawer->m_OpenPosition = drawer->transform()->localPosition() + Vector3(1.5f, 0, 0);
  drawer->m_OpenSound = scene().clips[0];
  drawer->m_CloseSound = scene().clips[1];
  Step();
  Vector3 closed = drawer->transform()->localPosition();
  Tap(drawer);
  EXPECT_TRUE(drawer->m_IsOpened);
  EXPECT_TRUE(contents->activeSelf()) << "at once";
  // A little longer than the slide's 0.3 s, so the drawer has arrived.
  StepSeconds(0.4f);
  EXPECT_NEAR(closed.x + 1.5f, drawer->transform()->localPosition().x, 1e-4f);
  TapWorld(drawer->transform()->position(), mainCamera());
  EXPECT_FALSE(drawer->m_IsOpened);
  // Opening shows the contents at the tap, but shutting hides them only at the end of the slide;
  // otherwise they would vanish while the drawer is still open.
  EXPECT_TRUE(contents->activeSelf()) << "until it has shut";
  StepSeconds(0.4f);
  EXPECT_NEAR(closed.x, drawer->transform()->localPosition().x, 1e-4f);
  EXPECT_FALSE(contents->activeSelf());
  EXPECT_EQ((std::vector<std::string>{scene().clips[0]->name(), scene().clips[1]->name()}), Played());

  Tap(drawer);  // reopened while closing: the contents stay
  StepSeconds(0.1f);
  // Starts to shut the drawer 0.1 s into its opening, and the next tap opens it again. Three taps
  // from shut leave it open, and the hiding that belongs to the abandoned shutting must not take
  // effect within the 0.5 s that follow.
  Tap(drawer);
  Tap(drawer);
  StepSeconds(0.5f);
  EXPECT_TRUE(drawer->m_IsOpened);
  EXPECT_TRUE(contents->activeSelf());
}

TEST_F(TouchBehavioursTest, ClickedSwitchesGoBackAfterTheirTimeOrNeverWithATimeOfZero) {
  // Both kinds run through the same timeline; only the last two checks differ between a time of 0
  // and a time of 1.
  for (float time : {0.0f, 1.0f}) {
    SCOPED_TRACE(time);
    auto* lamp = MakeObject<SwitchSpriteOnClick>("Lamp", {-3, 3, 0});
    auto* view = lamp->gameObject()->AddComponent<Engine::SpriteRenderer>();
    lamp->m_IdleSprite = mouthSprites[0];
    lamp->m_ClickedSprite = mouthSprites[1];
    lamp->m_DeactivateTime = time;
    view->set_sprite(mouthSprites[0]);
    GameObject* light = GameObject::Create("Light", scene().floors[0]->transform());
    light->SetActive(false);
    auto* button = MakeObject<EnableObjectOnClick>("Button", {3, 3, 0});
    button->m_Target = light;
    button->m_DeactivateTime = time;
    Step();
    Tap(lamp);
    Tap(button);
    EXPECT_EQ(mouthSprites[1], view->sprite());
    EXPECT_TRUE(light->activeSelf());
    StepSeconds(0.7f);
    Tap(lamp);  // restarts the wait
    Tap(button);
    // Now 1.4 s after the first tap but 0.7 s after the second. With a time of 1 the clicked state
    // would be gone if the second tap had not restarted the wait, and it also shows that a second
    // tap does not switch back.
    StepSeconds(0.7f);
    EXPECT_EQ(mouthSprites[1], view->sprite());
    EXPECT_TRUE(light->activeSelf());
    // Brings the wait to 1.2 s after the second tap, past the time of 1. With a time of 0 the
    // clicked state stays.
    StepSeconds(0.5f);
    EXPECT_EQ(time > 0 ? mouthSprites[0] : mouthSprites[1], view->sprite());
    EXPECT_EQ(time == 0, light->activeSelf());
    Engine::Object::Destroy(lamp->gameObject());
    Engine::Object::Destroy(button->gameObject());
    // Destroy takes effect with the frame, so this clears the lamp and button before the next
    // round puts new ones in the same places.
    Step();
  }
}

TEST_F(TouchBehavioursTest, ABeltCarriesWhatIsNotDraggedAndFallsSilentWhenItsLastLoadIsGone) {
  // The belt spans x -4 to 4 and y 1 to 2, so the box at x 2 lies on it from the start and stays
  // on it through the whole ride to about x 0.5.
  auto* belt = TriggerArea("Belt", {0, 1.5f, 0}, {8, 1})->AddComponent<TriggerDrag>();
  auto* box = MakeStanding<GravityObject>("Box", {2, 1.5f, 0});
  Step();
  ASSERT_EQ(1u, belt->m_DraggingObjects.size());
  StepSeconds(1);
  EXPECT_NEAR(1, box->transform()->position().x, 0.05f) << "1 unit a second to the left";
  EXPECT_TRUE(belt->m_Source) << "the belt sound";
  // Set by hand instead of with a touch, so nothing but the belt could move the box.
  box->m_IsDraggable = true;  // a finger holds it
  float held = box->transform()->position().x;
  StepSeconds(0.5f);
  // Compared exactly: a held box must not creep at all.
  EXPECT_EQ(held, box->transform()->position().x);
  box->m_IsDraggable = false;
  StepSeconds(0.5f);
  EXPECT_NEAR(held - 0.5f, box->transform()->position().x, 0.05f);
  // The box vanishes while still on the belt, so the belt has to drop a load that never left by
  // moving off. Two frames are allowed for the list to empty and the sound to go.
  Engine::Object::Destroy(box->gameObject());
  Step();
  Step();
  EXPECT_TRUE(belt->m_DraggingObjects.empty());
  EXPECT_FALSE(belt->m_Source);
}

TEST_F(TouchBehavioursTest, AHatDraggedOntoAHeadPullsAFaceAndOneDroppedThereDoesNot) {
  Character* kid = MakeCharacter("Kid", {0, 1, 0});
  GameObject* head = kid->transform()->Find("Body1/Spine1/Spine2/Spine3/Head 1")->gameObject();
  // Fixes the head at a known point, since the hat is placed and dragged by world position.
  head->transform()->set_position({0, 3, 0});
  head->set_layer(kIgnoreRaycastLayer);
  auto* area = head->AddComponent<Engine::BoxCollider2D>();
  area->set_isTrigger(true);
  // Far smaller than the 1 unit steps used below to pull the hat away, so the first of them
  // already leaves the head's area.
  area->set_size({0.1f, 0.1f});
  head->AddComponent<Engine::Rigidbody2D>()->set_bodyType(Engine::RigidbodyType2D::Kinematic);
  head->AddComponent<ObjectBottom>();
  auto* trigger = head->AddComponent<HatTrigger>();
  trigger->m_CanOrder = false;
  trigger->m_Parent = kid;
  auto* hat = MakeStanding<GravityObject>("Hat", {-5, 1.5f, 0});
  auto* face = hat->gameObject()->AddComponent<EmotionOnTrigger>();
  face->m_Emotion = ExpressionType::Wow;
  face->m_CloseEyes = true;
  auto* eyes = kid->transform()->Find(Character::kEyes)->GetComponent<Engine::Animator>();
  Step();

  // With gravity off the hat stays at the head without a finger on it. It overlaps, but nobody
  // drags it, so neither the face nor the eyes may change.
  hat->m_UseGravity = false;
  hat->transform()->set_position({0, 3, 0});
  StepSeconds(0.2f);
  EXPECT_EQ(ExpressionType::Neutral, kid->m_CurrentEmotion);
  EXPECT_FALSE(eyes->GetBool("Close"));
  // Taken off the head again, so that the dragged hat enters the area anew.
  hat->transform()->set_position({-5, 1.5f, 0});
  StepSeconds(0.2f);

  Touch(0).Begin(Screen(mainCamera(), hat->transform()->position()));
  StepSeconds(0.3f);
  // Adding the drag offset puts the hat itself at the head; without it the finger would be there
  // and the hat beside it.
  Touch(0).Move(Screen(mainCamera(), Vector3(0, 3, 0) + hat->m_StartDragOffset));
  StepSeconds(0.2f);
  EXPECT_EQ(ExpressionType::Wow, kid->m_CurrentEmotion);
  EXPECT_TRUE(eyes->GetBool("Close"));
  // Pulls the hat away over three frames with the finger still down, so the eyes open because it
  // leaves and not because it is released.
  for (float x : {-1.0f, -2.0f, -3.0f}) {
    Touch(0).Move(Screen(mainCamera(), Vector3(x, 3, 0) + hat->m_StartDragOffset));
    Step();
  }
  EXPECT_FALSE(eyes->GetBool("Close"));
  Touch(0).End();
  Step();
}

TEST_F(TouchBehavioursTest, TurningObjectsTurnWhileTouchedAndBackUnlessReleasedOverATarget) {
  auto* knob = MakeObject<RotateOnDown>("Knob", {-3, 3, 0});
  knob->m_RotateBack = true;
  knob->m_Rotation = {0, 0, 45};
  GameObject* slot = GameObject::Create("Slot", scene().floors[0]->transform());
  slot->transform()->set_position({-3, 3, 0});
  Step();
  for (bool overTarget : {false, true}) {
    SCOPED_TRACE(overTarget);
    // The second round must start from 0 too, or a leftover angle could pass for a turn.
    knob->transform()->set_localEulerAngles({});
    // The callback does nothing: having an Up entry for a target is enough to keep the knob at 45
    // on release, while without one it goes back to 0.
    if (overTarget) knob->AddEvent(ActionType::Up, slot, [] {}, 2);
    Touch(0).Begin(Screen(mainCamera(), knob->transform()->position()));
    Step();
    EXPECT_NEAR(45, knob->transform()->localEulerAngles().z, 1e-3f);
    Touch(0).End();
    Step();
    EXPECT_NEAR(overTarget ? 45 : 0, knob->transform()->localEulerAngles().z, 1e-3f);
  }

  // Made at y 4, well above the ground's top at 1, so there is a fall between letting go and
  // landing.
  auto* note = MakeStanding<GravityObject>("Note", {3, 4, 0});
  auto* tilt = note->gameObject()->AddComponent<RotateOnGround>();
  tilt->m_CanOrder = false;
  tilt->m_RotateBack = true;
  tilt->m_Rotation = {0, 0, 20};
  Step();
  Touch(0).Begin(Screen(mainCamera(), note->transform()->position()));
  Step();
  Touch(0).End();  // dropped
  // Leaves time for the fall; the tilt of 20 belongs to the landing, not to the touch.
  StepSeconds(1.5f);
  EXPECT_NEAR(20, note->transform()->eulerAngles().z, 1e-3f) << "turned on landing";
  Touch(0).Begin(Screen(mainCamera(), note->transform()->position()));
  Step();
  EXPECT_NEAR(0, note->transform()->localEulerAngles().z, 1e-3f) << "back when touched";
  Touch(0).End();
  Step();
}

TEST_F(TouchBehavioursTest, TouchSoundsPlayOnTheirActionAndATappedTweenReplaysFromItsStart) {
  auto* bell = MakeObject<SoundObject>("Bell", {-4, 3, 0});
  auto* drum = MakeObject<SoundDownObject>("Drum", {0, 3, 0});
  // The element type is spelled out because bell and drum are pointers to different classes, from
  // which a bare braced list could not deduce one.
  for (InteractableObject* sounding : std::vector<InteractableObject*>{bell, drum}) {
    auto* source = sounding->gameObject()->AddComponent<Engine::AudioSource>();
    // Otherwise the sources could start on their own and add entries to Played.
    source->playOnAwake = false;
    source->clip = sounding == bell ? scene().clips[0] : scene().clips[1];
  }
  auto* pop = MakeObject<EnableTweenOnClick>("Pop", {4, 3, 0});
  auto* grow = pop->gameObject()->AddComponent<TweenScale>();
  grow->from = Vector3::one;
  grow->to = Vector3::one * 2;
  grow->duration = 0.5f;
  grow->set_enabled(false);
  Step();
  // The drum is checked between Begin and End, which ties its sound to the down. The list after
  // the bell's tap still holds the drum's clip once, so its release added nothing.
  Touch(0).Begin(Screen(mainCamera(), drum->transform()->position()));
  Step();
  EXPECT_EQ(std::vector<std::string>{scene().clips[1]->name()}, Played()) << "the drum sounds on the down";
  Touch(0).End();
  Step();
  Tap(bell);
  EXPECT_EQ((std::vector<std::string>{scene().clips[1]->name(), scene().clips[0]->name()}), Played());

  // The second round begins at scale 2, where the first left it. A scale under 1.2 right after the
  // tap is then possible only if the tween restarts from 1 instead of staying at its end.
  for (int round = 0; round < 2; ++round) {
    Tap(pop);
    EXPECT_TRUE(grow->enabled());
    EXPECT_LT(pop->transform()->localScale().x, 1.2f) << "from its start";
    StepSeconds(0.6f);
    EXPECT_NEAR(2, pop->transform()->localScale().x, 1e-4f);
  }
}

TEST_F(TouchBehavioursTest, RandomGroundPlacesStayInTheAreaAndBelowAHitPoint) {
  GameObject* spot = GameObject::Create("Spot", scene().floors[0]->transform());
  spot->transform()->set_position({2, 1, 0});
  auto* area = spot->AddComponent<RandomGroundPosition>();
  // The centre is an offset from the spot at (2, 1), giving (3, 1.5). Half the width and half the
  // height to each side make x 2 to 4 and y 1 to 2.
  area->m_Center = {1, 0.5f, 0};
  area->m_Width = 2;
  area->m_Height = 1;
  for (int i = 0; i < 200; ++i) {
    // The argument caps the height: with 1.2 the range shrinks from 1 to 2 down to 1 to 1.2, and
    // the lower edge stays.
    float x = area->GetRandomWidth(), y = area->GetRandomHeight(), low = area->GetRandomHeight(1.2f);
    // ASSERT ends the test at the first bad draw instead of reporting up to 200 of them, and
    // prints the value.
    ASSERT_TRUE(x >= 2 && x <= 4) << x;
    ASSERT_TRUE(y >= 1 && y <= 2) << y;
    ASSERT_TRUE(low >= 1 && low <= 1.2f) << low;
  }
}

}  // namespace
}  // namespace GameTesting
