/*
 * Drives a real SDL window without a display, in both directions: a rendered frame goes out and is
 * read back, and SDL events come in and reach the engine as input. Input takes three steps: an
 * event is pushed on SDL's queue, Poll collects it, and the next frame takes it through
 * EventsForFrame. The click test registers the window as the input source, so there the world's
 * own frame step does the taking.
 */
#include "engine/frontend/Window.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/cameras/Camera.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/drawing/Drawing.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/EventTrigger.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

// The window under SDL's dummy video driver: no display, the same events and pixels.
namespace Engine {
namespace {

class WindowTest : public Testing::WorldTest {
 protected:
  void SetUp() override {
    // Has to be set before the window opens, because SDL chooses its video driver when video is
    // initialised.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    WorldTest::SetUp();
    SetScreenSize(160, 120);
    std::string error;
    window_ = Window::Open(160, 120, error);
    ASSERT_TRUE(window_) << error;
  }
  void TearDown() override {
    window_.reset();
    WorldTest::TearDown();
  }

  // Puts a left button event on SDL's own queue, in window coordinates with y counted from the
  // top. The window learns of it at the next Poll.
  static void PushMouseButton(bool down, int32_t x, int32_t y) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
  }

  std::shared_ptr<Window> window_;
};

TEST_F(WindowTest, ThePresentedFrameIsTheScreenCapture) {
  auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
  camera->transform()->set_position({0, 0, -10});
  camera->set_orthographic(true);
  camera->set_clearFlags(CameraClearFlags::SolidColor);
  camera->set_backgroundColor({0.2f, 0.4f, 0.6f, 1});
  auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
  sprite->set_sprite(Sprite::Create(nullptr, Rect(0, 0, 100, 50), {0.5f, 0.5f}));
  sprite->set_color({1, 0.5f, 0, 1});
  Step();

  Images::ImageData screen = Drawing::CaptureScreen();
  window_->Present(screen);
  Images::ImageData shown = window_->ReadBack();
  EXPECT_EQ(shown.width, 160);
  EXPECT_EQ(shown.height, 120);
  // Compared inside EXPECT_TRUE so that a mismatch does not print two buffers of 160 * 120 * 4 =
  // 76800 bytes.
  EXPECT_TRUE(shown.rgba == screen.rgba);
}

TEST_F(WindowTest, TheLeftButtonIsFingerZeroAndEscapeIsTheBackKey) {
  PushMouseButton(true, 10, 20);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&key);
  window_->Poll();
  std::vector<InputEvent> events = window_->EventsForFrame(1);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].kind, InputEvent::Kind::Begin);
  EXPECT_EQ(events[0].finger, 0);
  // SDL's y of 20 is flipped within the 120 rows: 120 - 1 - 20 = 99.
  EXPECT_EQ(events[0].position, Vector2(10, 99)) << "screen rows count from the bottom";
  EXPECT_EQ(events[1].kind, InputEvent::Kind::MouseButton);
  EXPECT_EQ(events[2].kind, InputEvent::Kind::Key);
  EXPECT_EQ(events[2].key, KeyCode::Escape);
  EXPECT_TRUE(window_->EventsForFrame(2).empty()) << "each event is handed over once";
}

TEST_F(WindowTest, APushedClickReachesAnEventTriggerAsATouch) {
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<GraphicRaycaster>();
  GameObject* button = GameObject::Create("Button", canvas->transform());
  button->AddComponent<Image>()->rectTransform()->set_sizeDelta({40, 40});
  auto* trigger = button->AddComponent<EventTrigger>();
  int32_t clicks = 0;
  EventTrigger::Entry entry;
  entry.callback.AddListener([&clicks](PointerEventData*) { ++clicks; });
  trigger->triggers.push_back(entry);
  InputSystem::Current().SetSource(window_);
  Step();

  // The middle of the 160 x 120 screen, which has to fall on the 40 x 40 button. Press and release
  // go into separate frames, so the touch can be seen as held in between and the click counted on
  // release.
  PushMouseButton(true, 80, 60);
  window_->Poll();
  Step();
  EXPECT_EQ(Input::touchCount(), 1);
  PushMouseButton(false, 80, 60);
  window_->Poll();
  Step();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Engine
