/*
 * Exercises video playback, GUI recording, movie requests and gizmo state by reading back what the
 * engine reports after each call. Clips are small JSON manifests added as content, so a test sets
 * the length it needs. Time moves only through Step and StepFrames, and the expected positions
 * rest on a frame of 0.02 s.
 */
#include <gtest/gtest.h>

#include "engine/animation/Gizmos.hpp"
#include "engine/animation/Gui.hpp"
#include "engine/animation/Handheld.hpp"
#include "engine/animation/VideoPlayer.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/SceneBuilder.hpp"
#include "tests/engine/animation/AnimationTest.hpp"

namespace Engine::Samples {
namespace {

using MediaTest = AnimationTest;

// Draws one label per OnGUI pass with the frame number.
class FrameLabel : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine.Samples", typeName = "FrameLabel";
  void OnGUI() override {
    // The position, font size and colour here are read back in
    // GuiLabelsOfTheFramesPassAreRecorded, so change both together.
    Gui::Label(Rect(0, 0, 100, 30), "frame " + std::to_string(Time::frameCount()), GuiStyle{14, Color::red});
  }
};

TEST_F(MediaTest, AVideoClipPlaysItsLengthAndReportsTheLoopPoint) {
  // The manifest is added under its full name but loaded without the ".video.json" suffix. Its 0.1
  // s is five frames of 0.02 s, which the step counts below depend on.
  AddResource("Videos/Promo.video.json", R"({"length": 0.1, "width": 640, "height": 360, "frameRate": 25})");
  auto* clip = Resources::Load<VideoClip>("Videos/Promo");
  ASSERT_NE(nullptr, clip);
  EXPECT_EQ(640u, clip->width());
  Testing::SceneBuilder b;
  b.Object("Camera").Add<Camera>();
  b.Object("Screen").Add<VideoPlayer>([clip](VideoPlayer& v) {
    v.set_clip(clip);
    v.set_playOnAwake(false);
  });
  std::vector<GameObject*> roots = b.Build();
  auto* player = roots[1]->GetComponent<VideoPlayer>();
  // The camera exists only once Build has run, so it is set here and not in the setup lambda. The
  // roots come in the order of the Object calls.
  player->set_targetCamera(roots[0]->GetComponent<Camera>());
  EXPECT_EQ(roots[0]->GetComponent<Camera>(), player->targetCamera());
  int32_t ends = 0;
  player->loopPointReached.Add([&ends](VideoPlayer*) { ++ends; });
  EXPECT_FALSE(player->isPlaying());
  player->Play();
  EXPECT_TRUE(player->isPlaying());
  EXPECT_DOUBLE_EQ(0.1, player->length());
  StepFrames(2);
  EXPECT_NEAR(0.04, player->time(), 1e-6);
  player->Pause();
  StepFrames(2);
  EXPECT_NEAR(0.04, player->time(), 1e-6);
  player->Play();
  // Three frames take the time from 0.04 to 0.1, the end of the clip, so the event fires once.
  StepFrames(3);
  EXPECT_EQ(1, ends);
  EXPECT_FALSE(player->isPlaying()) << "without a loop it stops at the end";
  player->Play();
  EXPECT_EQ(0.0, player->time()) << "played to its end, it starts over";
  player->set_isLooping(true);
  // Ten frames are 0.2 s, two full passes of the 0.1 s clip, which takes ends from 1 to 3.
  StepFrames(10);
  EXPECT_EQ(3, ends);
  EXPECT_TRUE(player->isPlaying());
}

TEST_F(MediaTest, ABrokenVideoManifestGivesItsErrorAndAnAbsentAsset) {
  // The expectation comes before the load, because the load itself logs the error.
  ExpectConsoleError("Resources/Videos/Bad.video.json: \"length\" is negative");
  AddResource("Videos/Bad.video.json", R"({"length": -3})");
  EXPECT_EQ(nullptr, Resources::Load<VideoClip>("Videos/Bad"));
}

TEST_F(MediaTest, AVideoWithNothingToPlayReportsItsError) {
  // Added straight to the content under StreamingAssets, since a url is resolved there and not
  // through Resources.
  Content::current().AddFile("StreamingAssets/Intro.video.json", R"({"length": 2})");
  Testing::SceneBuilder b;
  b.Object("Screen").Add<VideoPlayer>([](VideoPlayer& v) {
    v.set_source(VideoSource::Url);
    v.set_url("file://StreamingAssets/Missing.video.json");
  });
  std::vector<std::string> errors;
  GameObject* screen = b.Build()[0];
  auto* player = screen->GetComponent<VideoPlayer>();
  // A failed Play reports through this event and leaves the player stopped; it does not throw. The
  // message repeats the url as it was set.
  player->errorReceived.Add([&errors](VideoPlayer*, const std::string& message) { errors.push_back(message); });
  player->Play();
  ASSERT_EQ(1u, errors.size());
  EXPECT_EQ("Cannot read the video at file://StreamingAssets/Missing.video.json.", errors[0]);
  EXPECT_FALSE(player->isPlaying());
  player->set_url("StreamingAssets/Intro.video.json");
  player->Play();
  EXPECT_TRUE(player->isPlaying());
  EXPECT_DOUBLE_EQ(2.0, player->length());
}

TEST_F(MediaTest, GuiLabelsOfTheFramesPassAreRecorded) {
  Testing::SceneBuilder b;
  b.Object("Fps").Add<FrameLabel>();
  b.Build();
  // Build alone runs no GUI pass; the first labels come with the first frame.
  EXPECT_TRUE(Gui::labels().empty());
  StepFrames(3);
  ASSERT_EQ(1u, Gui::labels().size()) << "each pass starts a new list";
  const GuiLabel& label = Gui::labels()[0];
  EXPECT_EQ("frame 3", label.text);
  EXPECT_EQ(Rect(0, 0, 100, 30), label.position);
  EXPECT_EQ(14, label.style.fontSize);
  EXPECT_EQ(Color::red, label.style.textColor);
  EXPECT_EQ(3, label.frame);
}

TEST_F(MediaTest, GuiButtonsAreOfferedAndPressedOncePerQueuedPress) {
  Step();
  Gui::PressButton("Apply");
  // Asking for another button leaves the queued "Apply" press in place for the call that matches
  // it.
  EXPECT_FALSE(Gui::Button("Reset"));
  EXPECT_TRUE(Gui::Button("Apply"));
  EXPECT_FALSE(Gui::Button("Apply")) << "one press is taken once";
  // Each call is listed in call order, whether or not it returned true, so "Apply" appears twice.
  EXPECT_EQ((std::vector<std::string>{"Reset", "Apply", "Apply"}), Gui::buttons());
  Step();
  EXPECT_TRUE(Gui::buttons().empty()) << "each pass starts a new list";
}

TEST_F(MediaTest, FullScreenMoviesAreRecordedAndGizmosDrawNothing) {
  // One step makes the frame count 1, the frame the movie request must carry.
  Step();
  EXPECT_TRUE(Handheld::PlayFullScreenMovie("Intro.mp4", Color::black, FullScreenMovieControlMode::Hidden,
                                            FullScreenMovieScalingMode::Fill));
  ASSERT_EQ(1u, Handheld::movieRequests().size());
  EXPECT_EQ("Intro.mp4", Handheld::movieRequests()[0].path);
  EXPECT_EQ(FullScreenMovieControlMode::Hidden, Handheld::movieRequests()[0].controlMode);
  EXPECT_EQ(1, Handheld::movieRequests()[0].frame);
  Gizmos::set_color(Color::green);
  Gizmos::DrawLine(Vector3::zero, Vector3::one);
  EXPECT_EQ(Color::green, Gizmos::color());
}

}  // namespace
}  // namespace Engine::Samples
