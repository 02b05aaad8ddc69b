/*
 * Gives each test its own World with captured console output, scripted input and fake ports, and
 * drives it frame by frame. SetUp swaps the console sinks and makes the folders before
 * CreateWorld, because MakeConfig reads them. Input helpers queue an event and then step, so the
 * World sees each press, move and release in a frame of its own. TearDown destroys the World, and
 * only then compares the captured errors with the expected ones.
 */
#include "engine/testing/WorldTest.hpp"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <string>

#include "engine/console/Console.hpp"
#include "engine/http/FakeHttp.hpp"
#include "engine/cameras/Camera.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/registration/RegisterEngineComponents.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace Engine::Testing {

namespace {

// A function-local static is constructed on first use, so a setup may be installed even during
// another file's static initialisation.
std::function<void(World&)>& WorldSetup() {
  static std::function<void(World&)> setup;
  return setup;
}

// A fresh, empty folder under the temporary folder, named for this process and test.
std::filesystem::path FreshFolder(std::string_view kind, int32_t number) {
  // The process id keeps test programs running side by side apart, and the number keeps the tests
  // of one process apart. Process ids get reused, so leftovers under the same name are removed
  // first.
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("playhouse-test-" + std::to_string(::getpid()) + "-" + std::to_string(number) +
                                  std::string(kind));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace

void WorldTest::InstallWorldSetup(std::function<void(World&)> setup) { WorldSetup() = std::move(setup); }

WorldConfig WorldTest::MakeConfig() {
  WorldConfig config;
  config.seed = 12345;
  config.screenWidth = 1280;
  config.screenHeight = 720;
  config.persistentDataPath = dataFolder_.string();
  config.temporaryCachePath = cacheFolder_.string();
  config.ports = ports_.AsPortSet();
  // The lambda holds the fixture itself, so the World must not outlive it; TearDown resets the
  // World first.
  config.urlOpener = [this](const std::string& url) { openedURLs_(url); };
  config.httpTransport = std::make_shared<Ports::FakeHttp>();
  config.input = input_;
  return config;
}

void WorldTest::RegisterEngineModules(World& world) { RegisterEngineComponents(world); }

void WorldTest::SetUp() {
  capture_ = std::make_shared<CaptureSink>();
  previousSinks_ = Console::sinks();
  Console::SetSinks({capture_});
  static std::atomic<int32_t> folderCount = 0;
  int32_t number = ++folderCount;
  dataFolder_ = FreshFolder("", number);
  cacheFolder_ = FreshFolder("-cache", number);
  input_ = std::make_shared<ScriptedInput>();
  CreateWorld();
}

// The old World is destroyed before its successor is created, so the two never share the data
// folder. Folders, ports, and recorded audio and URLs carry over, but the scripted input is
// replaced: call Touch() again afterwards, since an earlier FingerScript refers to the old one.
void WorldTest::Relaunch() {
  world_.reset();
  CreateWorld();
}

void WorldTest::CreateWorld() {
  input_ = std::make_shared<ScriptedInput>();
  // The input must be new before this call, as MakeConfig hands it to the World.
  world_ = World::Create(MakeConfig());
  RegisterEngineModules(*world_);
  AudioLog::current().recorded.Add(audioLog_.Listener());
  InputSystem::Current();
  if (WorldSetup()) WorldSetup()(*world_);
  RegisterComponents(world_->registry());
}

// The World goes while the capture sink is still installed, so errors logged during its
// destruction count too. The error_code overloads keep a failed folder removal from throwing and
// skipping the steps below.
void WorldTest::TearDown() {
  world_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dataFolder_, ignored);
  std::filesystem::remove_all(cacheFolder_, ignored);
  Console::SetSinks(previousSinks_);
  CheckConsole();
}

void WorldTest::CheckConsole() {
  std::vector<bool> seen(expectedErrors_.size(), false);
  for (const ConsoleEntry& entry : capture_->entries()) {
    if (entry.level != ConsoleLevel::Error && entry.level != ConsoleLevel::Exception) continue;
    std::string text = entry.ToString();
    bool expected = false;
    // There is no early exit: one entry may satisfy several fragments, and one fragment may cover
    // several entries.
    for (size_t i = 0; i < expectedErrors_.size(); ++i)
      if (text.find(expectedErrors_[i]) != std::string::npos) seen[i] = expected = true;
    if (!expected) ADD_FAILURE() << "Unexpected console entry: " << text;
  }
  for (size_t i = 0; i < expectedErrors_.size(); ++i)
    if (!seen[i]) ADD_FAILURE() << "Expected a console error containing \"" << expectedErrors_[i] << "\"";
}

void WorldTest::Tap(Vector2 screenPoint) {
  input_->Begin(0, screenPoint);
  Step();
  input_->End(0);
  Step();
}

void WorldTest::Drag(const std::vector<Vector2>& path, int32_t frames) {
  if (path.empty()) return;
  input_->Begin(0, path.front());
  Step();
  float pieces = static_cast<float>(path.size() - 1);
  for (int32_t i = 1; i <= frames; ++i) {
    // Position along the path, counted in pieces: with 3 points and 4 frames, i = 1 gives 0.5, the
    // middle of the first piece, and i = 4 gives 2, the last point. Each piece takes an equal
    // share of the frames whatever its length.
    float along = pieces * static_cast<float>(i) / static_cast<float>(std::max(frames, 1));
    auto piece = std::min(static_cast<size_t>(along), path.size() - 1);
    Vector2 point = piece + 1 < path.size()
                        ? Vector2::LerpUnclamped(path[piece], path[piece + 1], along - static_cast<float>(piece))
                        : path.back();
    input_->Move(0, point);
    Step();
  }
  input_->End(0);
  Step();
}

void WorldTest::PressBack() {
  input_->Key(KeyCode::Escape, true);
  Step();
  input_->Key(KeyCode::Escape, false);
  Step();
}

void WorldTest::TapWorld(Vector3 point, const Camera& camera) { Tap(Vector2(camera.WorldToScreenPoint(point))); }

void WorldTest::ClickUi(GameObject* object) {
  auto* rect = object ? dynamic_cast<RectTransform*>(object->transform()) : nullptr;
  if (!rect) {
    ADD_FAILURE() << "ClickUi: " << (object ? object->name() : std::string("null")) << " is not a UI object";
    return;
  }
  if (!EventSystem::current()) {
    ADD_FAILURE() << "ClickUi: there is no enabled EventSystem";
    return;
  }
  // The layout must be current before the rect's centre is read, or the probe would test an
  // outdated position.
  Canvas::ForceUpdateCanvases();
  Canvas* canvas = object->GetComponentInParent<Canvas>(true);
  Camera* camera = canvas ? canvas->eventCamera() : nullptr;
  Vector2 screen = RectTransformUtility::WorldToScreenPoint(camera, rect->TransformPoint(Vector3(rect->rect().center())));
  PointerEventData probe;
  probe.position = screen;
  auto hits = EventSystem::RaycastAll(probe);
  GameObject* top = hits.empty() ? nullptr : hits.front().gameObject;
  bool reaches = top && top->transform()->IsChildOf(*object->transform());
  if (!reaches) {
    ADD_FAILURE() << "ClickUi: a tap at (" << screen.x << ", " << screen.y << ") on " << object->name()
                  << " reaches " << (top ? top->name() : std::string("nothing"));
    return;
  }
  Tap(screen);
}

void WorldTest::StepFrames(int32_t frames, float dt) {
  for (int32_t i = 0; i < frames; ++i) world_->Step(dt);
}

void WorldTest::StepSeconds(float seconds, float dt) {
  int64_t total = Clocks::ToNanoseconds(seconds);
  int64_t step = Clocks::ToNanoseconds(dt);
  if (step <= 0) return;
  // Rounds up to whole frames: 0.05 s in steps of 0.02 s gives 3. Integer nanoseconds keep float
  // error from adding a frame.
  StepFrames(static_cast<int32_t>((total + step - 1) / step), dt);
}

bool WorldTest::StepUntil(const std::function<bool()>& predicate, int32_t maxFrames, std::string_view description) {
  // The predicate is tested before each step, so one that already holds costs no frame; the test
  // after the loop sees the last step's effect.
  for (int32_t i = 0; i < maxFrames; ++i) {
    if (predicate()) return true;
    world_->Step(kDt);
  }
  if (predicate()) return true;
  ADD_FAILURE() << "StepUntil: " << description << " did not happen within " << maxFrames << " frames";
  return false;
}

}  // namespace Engine::Testing
