#include "engine/testing/WorldTest.hpp"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <string>

#include "engine/console/Console.hpp"
#include "engine/http/FakeHttp.hpp"
#include "engine/cameras/Camera.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/input/DragPath.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/registration/RegisterEngineComponents.hpp"
#include "engine/ui/UiTap.hpp"

namespace Engine::Testing {

namespace {

std::function<void(World&)>& WorldSetup() {
  static std::function<void(World&)> setup;
  return setup;
}

// A fresh, empty folder under the temporary folder, named for this process and test.
std::filesystem::path FreshFolder(std::string_view kind, int32_t number) {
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

void WorldTest::Relaunch() {
  world_.reset();
  CreateWorld();
}

void WorldTest::CreateWorld() {
  input_ = std::make_shared<ScriptedInput>();
  world_ = World::Create(MakeConfig());
  RegisterEngineModules(*world_);
  AudioLog::current().recorded.Add(audioLog_.Listener());
  InputSystem::Current();
  if (WorldSetup()) WorldSetup()(*world_);
  RegisterComponents(world_->registry());
}

void WorldTest::TearDown() {
  // A test's World ends as an app does: a clean quit, whose teardown runs the destroy hooks, so what
  // scene objects own (their trackers among it) is let go the way the program lets it go.
  if (world_ && !world_->hasQuit()) {
    world_->RequestQuit();
    world_->QuitBetweenFrames();
  }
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
  for (int32_t i = 1; i <= frames; ++i) {
    input_->Move(0, DragPath::PointAfter(path, i, frames));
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

void WorldTest::DragWorld(const std::vector<Vector3>& worldPath, int32_t frames, const Camera& camera) {
  std::vector<Vector2> path;
  path.reserve(worldPath.size());
  for (Vector3 point : worldPath) path.emplace_back(camera.WorldToScreenPoint(point));
  Drag(path, frames);
}

void WorldTest::ClickUi(GameObject* object) {
  Vector2 screen;
  std::string reason;
  if (!UiTap::CentrePoint(object, screen, reason)) {
    ADD_FAILURE() << "ClickUi: " << reason;
    return;
  }
  Tap(screen);
}

void WorldTest::ClickLink(RichTextLabel* label, std::string_view linkId) {
  Vector2 screen;
  std::string reason;
  if (!UiTap::LinkPoint(label, linkId, screen, reason)) {
    ADD_FAILURE() << "ClickLink: " << reason;
    return;
  }
  Tap(screen);
}

std::shared_ptr<InputScript> WorldTest::PlayScript(std::string_view text) {
  std::string error;
  std::shared_ptr<InputScript> script = InputScript::Parse(text, "test", error);
  if (!script) {
    ADD_FAILURE() << "PlayScript: " << error;
    return nullptr;
  }
  script->set_stepPrinter(scriptLines_.Listener());
  InputSystem::Current().SetSource(script);
  return script;
}

void WorldTest::StepFrames(int32_t frames, float dt) {
  for (int32_t i = 0; i < frames; ++i) world_->Step(dt);
}

void WorldTest::StepSeconds(float seconds, float dt) {
  int64_t total = Clocks::ToNanoseconds(seconds);
  int64_t step = Clocks::ToNanoseconds(dt);
  if (step <= 0) return;
  StepFrames(static_cast<int32_t>((total + step - 1) / step), dt);
}

bool WorldTest::StepUntil(const std::function<bool()>& predicate, int32_t maxFrames, std::string_view description) {
  for (int32_t i = 0; i < maxFrames; ++i) {
    if (predicate()) return true;
    world_->Step(kDt);
  }
  if (predicate()) return true;
  ADD_FAILURE() << "StepUntil: " << description << " did not happen within " << maxFrames << " frames";
  return false;
}

}  // namespace Engine::Testing
