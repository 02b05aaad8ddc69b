/*
 * Covers a range of small scene components: camera alignment, material and transform animation,
 * timed switching, tips, movies, localization and simple hooks. The tests share one pattern:
 * create an inactive object with the component, fill its fields and add what it needs, switch it
 * on, step the scene and read the result. Results are read from component fields, from the console
 * log or from what the engine recorded, such as movie requests and labels. Most checks depend on
 * time, so the seconds stepped are chosen to fall just before or just after a deadline.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "External/Services/Localizedtext/Runtime/LocalizedSprite.hpp"
#include "External/Services/Localizedtext/Runtime/LocalizedText.hpp"
#include "External/Services/Localizedtext/Runtime/RegisterLocalization.hpp"
#include "engine/animation/Animation.hpp"
#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/AnimationState.hpp"
#include "engine/animation/Gui.hpp"
#include "engine/animation/Handheld.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/cameras/Camera.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/preferences/Preferences.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/Resources.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/VertexHelper.hpp"
#include "game/ActionOnEnable.hpp"
#include "game/ActionOnUpdate.hpp"
#include "game/AnimationRandomStart.hpp"
#include "game/CameraAlign.hpp"
#include "game/DeactivateAfterDelay.hpp"
#include "game/DestroyAfterDelay.hpp"
#include "game/EmptyGraphic.hpp"
#include "game/MainCamera.hpp"
#include "game/MaterialOffsetAnimation.hpp"
#include "game/MobileMoviePlayer.hpp"
#include "game/MovieTexturePlayer.hpp"
#include "game/RandomLocalTween.hpp"
#include "game/Rotate.hpp"
#include "game/RotatingElement.hpp"
#include "game/ScaleByAngle.hpp"
#include "game/SetRenderQueue.hpp"
#include "game/ShowFPS.hpp"
#include "game/SpriteToLocalize.hpp"
#include "game/TextToLocalize.hpp"
#include "game/TweenAnchorPosition.hpp"
#include "game/TweenLocalPosition.hpp"
#include "game/UITip.hpp"
#include "packages/propertytween/TweenScale.hpp"
#include "tests/game/GameTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
using Lines = std::vector<std::string>;

// The game scene (camera at (0, 5, -10) on floor 0) with the localization components registered.
class SceneBehavioursTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    BuildGame();
    // The scene's own objects start here, ahead of the component a test adds.
    Step();
  }
  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    GameTest::RegisterComponents(registry);
    RegisterLocalizationComponents(registry);
  }
  // A new object with the component, not yet started (made inactive, then switched on).
  template <class T>
  T* Make(const std::string& name, Vector3 position = {}) {
    GameObject* object = GameObject::Create(name);
    // An inactive object holds back the component's start, so fields set and components added
    // before SetActive(true) are there when it begins.
    object->SetActive(false);
    object->transform()->set_position(position);
    return object->AddComponent<T>();
  }
  bool Logged(std::string_view fragment) { return console().Contains(Engine::ConsoleLevel::Log, fragment); }
};

TEST_F(SceneBehavioursTest, CameraAlignFollowsTheCameraOnItsAxesWithinTheFloorWhileTheCameraMayMove) {
  struct Case {
    AllignType type;
    Vector3 camera;
    Vector3 expected;
  };
  // Started at (3, 2, 7) with offsets (1, -1); floor 0 spans x -20 … 20.
  for (Case c : {Case{AllignType::X, {4, 6, -10}, {5, 2, 7}}, Case{AllignType::Y, {4, 6, -10}, {3, 5, 7}},
                 Case{AllignType::All, {4, 6, -10}, {5, 5, 7}}, Case{AllignType::X, {30, 6, -10}, {20, 2, 7}},
                 Case{AllignType::Y, {4, 6, -10}, {3, 5, 7}}, Case{static_cast<AllignType>(7), {4, 6, -10}, {3, 2, 7}}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // The camera returns to its starting place for each case, since the one before has moved it.
    mainCamera().transform()->set_position({0, 5, -10});
    auto* align = Make<CameraAlign>("Background", {3, 2, 7});
    align->m_OffsetX = 1;
    align->m_OffsetY = -1;
    align->m_AllignType = c.type;
    align->gameObject()->SetActive(true);
    Step();
    mainCamera().transform()->set_position(c.camera);
    // For All, the camera at (4, 6) plus the offsets (1, −1) gives (5, 5). In the fourth case 30 +
    // 1 is clamped to the floor's edge at 20. An unknown type leaves both axes at their start, and
    // z stays 7 throughout.
    Step();
    EXPECT_EQ(c.expected, align->transform()->position());
    // Removed at once, so that no earlier background is left when the next case starts.
    Engine::Object::DestroyImmediate(align->gameObject());
  }
  mainCamera().transform()->set_position({0, 5, -10});
  // With just the y axis aligned, x keeps its start value, but that value is still clamped from 25
  // to 20. No offset is set here, so y equals the camera's 5.
  auto* align = Make<CameraAlign>("Background", {25, 2, 7});
  align->m_AllignType = AllignType::Y;
  align->gameObject()->SetActive(true);
  Step();
  EXPECT_EQ(Vector3(20, 5, 7), align->transform()->position()) << "its start x clamped to the floor";
  // The camera then rises to 8, which an active alignment would follow.
  scene().camera->m_EnabledMovement = false;
  mainCamera().transform()->set_position({0, 8, -10});
  Step();
  EXPECT_EQ(Vector3(20, 5, 7), align->transform()->position()) << "still while the camera may not move";
}

TEST_F(SceneBehavioursTest, MaterialOffsetAnimationWrapsTheOffsetKeepingItsSign) {
  auto* belt = Make<MaterialOffsetAnimation>("Belt");
  // The renderer gets a shared material, so the last check can tell it from the instance whose
  // offset is animated.
  belt->gameObject()->AddComponent<Engine::SpriteRenderer>()->set_sharedMaterial(Engine::Material::New("Sprites/Default"));
  belt->m_XSpeed = -0.3f;
  belt->m_YSpeed = 0.5f;
  belt->gameObject()->SetActive(true);
  Engine::Material* shared = belt->GetComponent<Engine::SpriteRenderer>()->sharedMaterial();
  struct Case {
    float seconds;
    float expected;
  };
  // The offset keeps the sign of the speed when it wraps: −1.2 becomes −0.2 and not 0.8. The
  // offset itself stays between −1 and 0 in x and between 0 and 1 in y.
  for (Case c : {Case{3, -0.9f}, Case{1, -0.2f}, Case{1, -0.5f}}) {  // -0.9, -1.2, -1.5 in all
    StepSeconds(c.seconds);
    Vector2 offset = belt->m_Material->mainTextureOffset();
    EXPECT_NEAR(c.expected, offset.x, 1e-3f);
    // After 4 s y has covered 2 whole units, right at the wrap, so a range is checked and not an
    // exact value.
    EXPECT_GE(offset.y, 0);
    EXPECT_LT(offset.y, 1);
  }
  EXPECT_NE(shared, belt->m_Material.get()) << "the renderer's own material";
}

TEST_F(SceneBehavioursTest, RandomLocalTweenWandersToAnotherPointEachTimeAtAHundredUnitsOfHeightPerSecond) {
  auto* wander = Make<RandomLocalTween>("Bird");
  auto* tween = wander->gameObject()->AddComponent<TweenLocalPosition>();
  tween->ignoreTimeScale = false;
  // Entry 0 is 50 units of height from the other two, which takes 0.5 s at 100 units a second.
  // Entries 1 and 2 differ in x alone, so a move between them takes no time.
  wander->m_Positions = {{0, 0, 0}, {1, 50, 0}, {2, 50, 0}};
  wander->gameObject()->SetActive(true);
  Step();
  EXPECT_NE(0, wander->m_LastIndex) << "the first target is never entry 0";
  EXPECT_NEAR(0.5f, tween->duration, 1e-6f);
  EXPECT_TRUE(tween->enabled());
  std::vector<int32_t> visited{wander->m_LastIndex};
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(StepUntil([&] { return wander->m_LastIndex != visited.back(); }, 100, "the next move"));
    visited.push_back(wander->m_LastIndex);
    // The entry before the newest is the point the bird has just reached, because the newest index
    // is already the next target.
    Vector3 reached = wander->m_Positions[static_cast<size_t>(visited[visited.size() - 2])];
    EXPECT_EQ(reached, tween->from) << "each move starts where the last one ended";
    bool level = reached.y == tween->to.y;
    EXPECT_NEAR(level ? 0.0f : 0.5f, tween->duration, 1e-6f) << "points of equal height: no time";
  }
  for (size_t i = 1; i < visited.size(); ++i) EXPECT_NE(visited[i - 1], visited[i]);
  // The stop lets the running move finish, so the test waits for the tween to switch off before it
  // notes the last index. The bird then rests on that very point.
  wander->StopAnimation();
  ASSERT_TRUE(StepUntil([&] { return !tween->enabled(); }, 100, "the current move ends"));
  int32_t last = wander->m_LastIndex;
  StepSeconds(2);
  EXPECT_EQ(last, wander->m_LastIndex) << "no move after the stop";
  EXPECT_EQ(wander->m_Positions[static_cast<size_t>(last)], wander->transform()->localPosition());
}

TEST_F(SceneBehavioursTest, RandomLocalTweenWithOnePointMovesThereOnceAndWithNoneStays) {
  auto* once = Make<RandomLocalTween>("Once", {1, 1, 0});
  auto* tween = once->gameObject()->AddComponent<TweenLocalPosition>();
  tween->ignoreTimeScale = false;
  // From y 1 to y 21 is 20 units of height, or 0.2 s, so the half second below is enough to arrive
  // and stop.
  once->m_Positions = {{4, 21, 0}};
  once->gameObject()->SetActive(true);
  StepSeconds(0.5f);
  EXPECT_EQ(Vector3(4, 21, 0), once->transform()->localPosition());
  EXPECT_FALSE(tween->enabled()) << "stopped there";

  auto* none = Make<RandomLocalTween>("None", {1, 1, 0});
  auto* idle = none->gameObject()->AddComponent<TweenLocalPosition>();
  // The tween is off beforehand, so finding it off at the end shows that an empty list starts
  // nothing.
  idle->set_enabled(false);
  none->gameObject()->SetActive(true);
  StepSeconds(0.5f);
  EXPECT_EQ(Vector3(1, 1, 0), none->transform()->localPosition());
  EXPECT_FALSE(idle->enabled());
}

TEST_F(SceneBehavioursTest, ScaleByAngleShrinksByHalfTheAngleToTheCameraWithinOneAndAHundredAndEighty) {
  struct Case {
    float yaw;  // the object's turn about y
    float scale;
  };
  // The scale is 1 divided by half the angle, and the divisor does not go below 1. A turn of 10
  // gives 1 / 5 = 0.2, while 1.5 gives half of it, 0.75, which is raised to 1.
  for (Case c : {Case{0, 1}, Case{1.5f, 1}, Case{10, 0.2f}, Case{90, 1.0f / 45}, Case{180, 1.0f / 90}}) {
    SCOPED_TRACE(c.yaw);
    auto* scaled = Make<ScaleByAngle>("Star");
    scaled->gameObject()->SetActive(true);
    Step();
    EXPECT_GE(scaled->m_Offset, -20);
    EXPECT_LE(scaled->m_Offset, 19);
    // The component starts with an offset somewhere from −20 to 19, which would shift the angle;
    // zero makes the expected scale exact.
    scaled->m_Offset = 0;
    scaled->transform()->set_eulerAngles({0, c.yaw, 0});
    Step();
    EXPECT_NEAR(c.scale, scaled->transform()->localScale().x, 1e-4f);
    Engine::Object::DestroyImmediate(scaled->gameObject());
  }
}

TEST_F(SceneBehavioursTest, ShowFPSSettlesOnTheFrameTimeAndSkipsFramesAtTimeScaleZero) {
  auto* fps = Make<ShowFPS>("FPS");
  fps->gameObject()->SetActive(true);
  // The frame time is smoothed, so it needs a few seconds to settle on the 20 ms of a test frame,
  // which is 1 / 0.02 = 50 fps.
  StepSeconds(4);
  ASSERT_FALSE(Engine::Gui::labels().empty());
  const Engine::GuiLabel& label = Engine::Gui::labels().back();
  EXPECT_EQ("20.0 ms (50 fps)", label.text);
  EXPECT_EQ(Engine::Rect(0, 0, 100, 30), label.position);
  EXPECT_EQ(Engine::Color(1, 0, 0, 1), label.style.textColor);
  float smoothed = fps->m_DeltaTime;
  // At time scale 0 the smoothed value must not change at all, so the comparison is exact.
  Engine::Time::set_timeScale(0);
  StepFrames(3);
  EXPECT_EQ(smoothed, fps->m_DeltaTime);
  // At half speed the scaled frame time would be 0.01 s and would pull the average down; it has to
  // stay at 0.02.
  Engine::Time::set_timeScale(0.5f);
  StepFrames(3);
  EXPECT_NEAR(0.02f, fps->m_DeltaTime, 1e-4f) << "the unscaled frame time";
}

TEST_F(SceneBehavioursTest, UITipShowsAfterFiveSecondsAndShrinksAwayFiveSecondsLater) {
  auto* tip = Make<UITip>("Tip");
  auto* image = tip->gameObject()->AddComponent<Engine::Image>();
  // Image and tweens are switched off first, so finding them on later shows that the tip did it.
  image->set_enabled(false);
  auto* position = tip->gameObject()->AddComponent<TweenAnchorPosition>();
  position->set_enabled(false);
  auto* scale = tip->gameObject()->AddComponent<TweenScale>();
  scale->ignoreTimeScale = false;
  scale->duration = 0.5f;
  scale->set_enabled(false);
  tip->gameObject()->SetActive(true);
  // Still before the 5 s mark; the next 0.2 s passes it.
  StepSeconds(4.9f);
  EXPECT_FALSE(image->enabled());
  StepSeconds(0.2f);
  EXPECT_TRUE(image->enabled() && position->enabled() && scale->enabled());
  // About 10.1 s have now gone by: the tip began to shrink near 10 s and needs 0.5 s, so it is
  // still active. The 0.6 s stepped next carry it past the end.
  StepSeconds(5);
  EXPECT_EQ(Vector3(2, 2, 2), scale->from);
  EXPECT_EQ(Vector3::zero, scale->to);
  EXPECT_TRUE(tip->gameObject()->activeSelf()) << "shrinking";
  StepSeconds(0.6f);
  EXPECT_FALSE(tip->gameObject()->activeSelf());
  // Running out of time is not a press, so the tip may appear again another time.
  EXPECT_FALSE(UITip::IsClicked());
}

TEST_F(SceneBehavioursTest, UITipOncePressedHidesAndLaterSwitchesItselfOffAtStart) {
  auto* tip = Make<UITip>("Tip");
  auto* scale = tip->gameObject()->AddComponent<TweenScale>();
  scale->ignoreTimeScale = false;
  scale->duration = 0.5f;
  scale->set_enabled(false);
  tip->gameObject()->SetActive(true);
  Step();
  // The press hides the tip right away, without the 5 s wait, and stores a preference that
  // outlives this object.
  tip->SetClicked();
  EXPECT_TRUE(UITip::IsClicked());
  EXPECT_EQ(1, Engine::Preferences::GetInt("ClickedOnCharSelection", 0));
  EXPECT_TRUE(scale->enabled());
  StepSeconds(0.6f);
  EXPECT_FALSE(tip->gameObject()->activeSelf());

  // A second tip finds the stored press when it starts. It switches its object off at once, and
  // its tween must stay untouched.
  auto* later = Make<UITip>("Tip");
  auto* laterScale = later->gameObject()->AddComponent<TweenScale>();
  laterScale->set_enabled(false);
  later->gameObject()->SetActive(true);
  Step();
  EXPECT_FALSE(later->gameObject()->activeSelf());
  EXPECT_FALSE(laterScale->enabled()) << "without any tween";
}

TEST_F(SceneBehavioursTest, MobileMoviePlayerPlaysItsMovieFullScreenAndWithoutANameNothing) {
  auto* player = Make<MobileMoviePlayer>("Movie");
  player->movieFileName = "Intro.mp4";
  player->gameObject()->SetActive(true);
  Step();
  // The log carries the name behind a slash, as the end of a path, while the request below holds
  // the bare file name.
  EXPECT_TRUE(Logged("/Intro.mp4"));
  ASSERT_EQ(1u, Engine::Handheld::movieRequests().size());
  const Engine::Handheld::MovieRequest& request = Engine::Handheld::movieRequests().front();
  EXPECT_EQ("Intro.mp4", request.path);
  EXPECT_EQ(Engine::Color(0, 0, 0, 1), request.backgroundColor);
  EXPECT_EQ(Engine::FullScreenMovieControlMode::Hidden, request.controlMode);
  EXPECT_EQ(Engine::FullScreenMovieScalingMode::Fill, request.scalingMode);

  auto* unnamed = Make<MobileMoviePlayer>("Unnamed");
  unnamed->gameObject()->SetActive(true);
  Step();
  EXPECT_TRUE(Logged("movieFileName is undefined"));
  // The count is still the 1 from the first player, so the unnamed one asked for nothing.
  EXPECT_EQ(1u, Engine::Handheld::movieRequests().size());

  auto* texture = Make<MovieTexturePlayer>("Texture");
  auto* sound = texture->gameObject()->AddComponent<Engine::AudioSource>();
  // The sound would start by itself, so finding it silent shows that the player stops it. The
  // player also has to find this source on its own object.
  sound->playOnAwake = true;
  texture->gameObject()->SetActive(true);
  Step();
  EXPECT_EQ(sound, texture->audioSource.get());
  EXPECT_FALSE(sound->isPlaying());
  EXPECT_TRUE(Logged("-------- PLAY TEXTURE"));
}

TEST_F(SceneBehavioursTest, DelayedComponentsSwitchOffOrDestroyTheirObjectAfterTheirDelay) {
  auto* off = Make<DeactivateAfterDelay>("Off");
  off->m_Delay = 0.5f;
  auto* gone = Make<DestroyAfterDelay>("Gone");
  // A handle turns false once its object is destroyed, whereas a plain pointer could no longer be
  // checked.
  Engine::Handle<GameObject> goneObject(gone->gameObject());
  off->gameObject()->SetActive(true);
  gone->gameObject()->SetActive(true);
  // The steps reach 0.45 s, 0.55 s and 1.05 s, which is just before and just after 0.5 s and then
  // just past 1 s.
  StepSeconds(0.45f);
  EXPECT_TRUE(off->gameObject()->activeSelf());
  StepSeconds(0.1f);
  EXPECT_FALSE(off->gameObject()->activeSelf());
  EXPECT_TRUE(goneObject) << "1 s by default";
  StepSeconds(0.5f);
  EXPECT_FALSE(goneObject);
}

TEST_F(SceneBehavioursTest, RotateAndRotatingElementTurnByTheirSpeedsPerSecond) {
  auto* rotate = Make<Rotate>("Fan");
  // A new Rotate turns about y at 50, so this must be zeroed to leave the turn about z alone.
  rotate->m_SpeedY = 0;
  rotate->m_SpeedZ = 45;
  // The angle is set before the object starts, and the component counts on from it: 10 + 45 = 55
  // after one second.
  rotate->transform()->set_eulerAngles({0, 0, 10});
  auto* element = Make<RotatingElement>("Wheel");
  element->m_Speed = -30;
  rotate->gameObject()->SetActive(true);
  element->gameObject()->SetActive(true);
  StepSeconds(1);
  EXPECT_NEAR(55, rotate->m_Angle.z, 1e-3f);
  EXPECT_NEAR(55, rotate->transform()->eulerAngles().z, 1e-3f);
  // A turn of −30 reads back as 330, since the angles come out between 0 and 360.
  EXPECT_NEAR(330, element->transform()->localEulerAngles().z, 1e-3f);
  EXPECT_EQ(50, Rotate().m_SpeedY) << "a new Rotate spins about y";
}

TEST_F(SceneBehavioursTest, SetRenderQueueSetsTheQueueOfTheObjectAndItsActiveChildren) {
  auto* queue = Make<SetRenderQueue>("Clothes");
  GameObject* object = queue->gameObject();
  Engine::Material* cloth = Engine::Material::New("Sprites/Default");
  auto* own = object->AddComponent<Engine::SpriteRenderer>();
  // Object, child and hidden child share one material. A queue written into the shared material
  // would show up in the hidden renderer and in the cloth itself.
  own->set_sharedMaterial(cloth);
  auto* child = GameObject::Create("Sleeve", object->transform())->AddComponent<Engine::SpriteRenderer>();
  child->set_sharedMaterial(cloth);
  GameObject::Create("Bare", object->transform())->AddComponent<Engine::SpriteRenderer>();  // skipped
  GameObject* hidden = GameObject::Create("Hidden", object->transform());
  auto* hiddenRenderer = hidden->AddComponent<Engine::SpriteRenderer>();
  hiddenRenderer->set_sharedMaterial(cloth);
  hidden->SetActive(false);
  object->SetActive(true);
  // No step comes before this check, so the queue has to be set while the object is being switched
  // on.
  EXPECT_EQ(2002, own->material()->renderQueue());
  EXPECT_EQ(2002, child->material()->renderQueue());
  EXPECT_EQ(2000, hiddenRenderer->material()->renderQueue());
  EXPECT_EQ(2000, cloth->renderQueue()) << "own instances only";
}

TEST_F(SceneBehavioursTest, TheLocalizePairHandItsValuesToTheLocalizedComponents) {
  Engine::Sprite* sprite = Engine::Sprite::Create(nullptr, Engine::Rect(0, 0, 10, 10), {0.5f, 0.5f});
  auto* sprites = Make<SpriteToLocalize>("Logo");
  sprites->gameObject()->AddComponent<Engine::Image>();
  sprites->m_Languages = {Engine::SystemLanguage::German, Engine::SystemLanguage::French};
  // The second sprite is null but its entry exists, so both languages are passed on. What counts
  // is that the two lists are equally long.
  sprites->m_Sprites = {sprite, nullptr};
  sprites->gameObject()->SetActive(true);
  Step();
  // The test never adds this component; SpriteToLocalize has to add it and fill it.
  auto* localized = sprites->GetComponent<LocalizedSprite>();
  ASSERT_TRUE(localized);
  ASSERT_EQ(2u, localized->m_Sprites.size());
  EXPECT_EQ(Engine::SystemLanguage::German, localized->m_Sprites[0].m_Language);
  EXPECT_EQ(sprite, localized->m_Sprites[0].m_Sprite.get());
  EXPECT_EQ(Engine::SystemLanguage::French, localized->m_Sprites[1].m_Language);

  auto* uneven = Make<SpriteToLocalize>("Uneven");
  // One language and no sprite list at all: the component is still added but stays without
  // entries.
  uneven->m_Languages = {Engine::SystemLanguage::German};
  uneven->gameObject()->SetActive(true);
  Step();
  EXPECT_TRUE(uneven->GetComponent<LocalizedSprite>()->m_Sprites.empty()) << "a missing sprite ends the set-up";

  auto* text = Make<TextToLocalize>("Title");
  auto* label = text->gameObject()->AddComponent<Engine::Text>();
  text->m_Key = "play_button";
  text->gameObject()->SetActive(true);
  Step();
  EXPECT_TRUE(text->GetComponent<LocalizedText>());
  EXPECT_EQ("play_button", label->text()) << "no language table: the key stays";

  // Without a text component on the object there is nothing to localize, and this is logged.
  auto* textless = Make<TextToLocalize>("Textless");
  textless->gameObject()->SetActive(true);
  Step();
  EXPECT_TRUE(Logged("has no UI text"));
}

TEST_F(SceneBehavioursTest, SmallHooksRunTheirActionsAndLookUps) {
  auto* onEnable = Make<ActionOnEnable>("OnEnable");
  auto* onUpdate = onEnable->gameObject()->AddComponent<ActionOnUpdate>();
  onEnable->m_Action = [] { Journal().push_back("enable"); };
  onUpdate->m_Action = [] { Journal().push_back("update"); };
  onEnable->gameObject()->SetActive(true);
  // Three frames pass, yet the update action is in the Journal once, because it runs a single
  // time. The last line comes from the manual call, which runs the enable action again.
  StepFrames(3);
  onEnable->ManualCall();
  EXPECT_EQ((Lines{"enable", "update", "enable"}), Journal()) << "no per-frame call";

  auto* random = Make<AnimationRandomStart>("Idle");
  // The clip file is added to the content in memory before it is loaded. Load takes the path
  // without the Resources folder and the file endings.
  Engine::Content::current().AddFile("Resources/Animations/Idle.anim.json", R"({"length": 2})");
  auto* animation = random->gameObject()->AddComponent<Engine::Animation>();
  animation->AddClip(Engine::Resources::Load<Engine::AnimationClip>("Animations/Idle"), "Idle");
  random->gameObject()->SetActive(true);
  // The state is read right after switching on, with no frame in between, so the time is the
  // random start itself. It has to lie within the clip's length of 2.
  const Engine::AnimationState& state = *animation->states().front();
  EXPECT_GE(state.time(), 0);
  EXPECT_LE(state.time(), 2);
  EXPECT_GE(state.speed(), 0.8f);
  EXPECT_LE(state.speed(), 1.15f);

  // Before a MainCamera component exists the look-up gives null; afterwards it gives the camera on
  // the same object.
  EXPECT_EQ(nullptr, MainCamera::GetCamera());
  mainCamera().gameObject()->AddComponent<MainCamera>();
  EXPECT_EQ(&mainCamera(), MainCamera::GetCamera());

  auto* empty = Make<EmptyGraphic>("Area");
  empty->gameObject()->SetActive(true);
  // The mesh is rebuilt by hand and must hold no vertices, so the area draws nothing while a
  // raycast still hits it.
  empty->Rebuild();
  EXPECT_EQ(0, empty->mesh().currentVertCount());
  EXPECT_TRUE(empty->Raycast({}, nullptr)) << "it still takes pointer hits";
}

}  // namespace
}  // namespace GameTesting
