#include "engine/testing/WorldTest.hpp"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <string>

#include "engine/audio/RegisterAudio.hpp"
#include "engine/console/Console.hpp"
#include "engine/http/FakeHttp.hpp"
#include "engine/input/InputSystem.hpp"

namespace Engine::Testing {

WorldConfig WorldTest::MakeConfig() {
  WorldConfig config;
  config.seed = 12345;
  config.screenWidth = 1280;
  config.screenHeight = 720;
  config.persistentDataPath = dataFolder_.string();
  config.ports = ports_.AsPortSet();
  config.urlOpener = [this](const std::string& url) { openedURLs_(url); };
  config.httpTransport = std::make_shared<Ports::FakeHttp>();
  config.input = input_;
  return config;
}

void WorldTest::SetUp() {
  capture_ = std::make_shared<CaptureSink>();
  previousSinks_ = Console::sinks();
  Console::SetSinks({capture_});
  static std::atomic<int32_t> folderCount = 0;
  dataFolder_ = std::filesystem::temp_directory_path() /
                ("playhouse-test-" + std::to_string(::getpid()) + "-" + std::to_string(++folderCount));
  std::filesystem::remove_all(dataFolder_);
  std::filesystem::create_directories(dataFolder_);
  input_ = std::make_shared<ScriptedInput>();
  CreateWorld();
}

void WorldTest::Relaunch() {
  world_.reset();
  CreateWorld();
}

void WorldTest::CreateWorld() {
  world_ = World::Create(MakeConfig());
  RegisterAudio(world_->registry());
  AudioLog::current().recorded.Add(audioLog_.Listener());
  InputSystem::Current();
  RegisterComponents(world_->registry());
}

void WorldTest::TearDown() {
  world_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dataFolder_, ignored);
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
  float pieces = static_cast<float>(path.size() - 1);
  for (int32_t i = 1; i <= frames; ++i) {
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
