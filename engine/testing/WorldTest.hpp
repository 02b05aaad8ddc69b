#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/console/CaptureSink.hpp"
#include "engine/console/IConsoleSink.hpp"
#include "engine/audio/AudioLog.hpp"
#include "engine/core/World.hpp"
#include "engine/ports/FakePorts.hpp"
#include "engine/testing/Recorder.hpp"

namespace Engine::Testing {

// A fresh World per test: seed 12345, screen 1280 × 720, steps of 0.02 s, a fresh temporary data
// folder (removed afterwards), audio registered, and a recording fake for every SDK port. The console
// is captured: an error or exception entry fails the test unless the test declared it with
// ExpectConsoleError.
class WorldTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 0.02f;

  void SetUp() override;
  void TearDown() override;
  virtual WorldConfig MakeConfig();
  virtual void RegisterComponents(ComponentRegistry& /*registry*/) {}

  World& world() { return *world_; }
  // Drops the World without a quit (unsaved preference writes are lost, as in a crash) and creates a
  // new one from MakeConfig() on the same data folder, as the next launch of the program.
  void Relaunch();
  // The World's persistent data folder, made empty for the test.
  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  // The fakes the World's ports are.
  Ports::FakePorts& ports() { return ports_; }
  // Every audio log entry of the test, and every URL Application::OpenURL was given.
  Recorder<AudioLogEntry>& audioLog() { return audioLog_; }
  Recorder<std::string>& openedURLs() { return openedURLs_; }
  CaptureSink& console() { return *capture_; }
  // An error or exception entry whose text contains the fragment is expected, and must appear.
  void ExpectConsoleError(std::string fragment) { expectedErrors_.push_back(std::move(fragment)); }

  void Step(float dt = kDt) { world_->Step(dt); }
  void StepFrames(int32_t frames, float dt = kDt);
  // Enough frames of dt to cover the seconds.
  void StepSeconds(float seconds, float dt = kDt);
  // Steps until the predicate holds, at most maxFrames; fails the test with the description otherwise.
  bool StepUntil(const std::function<bool()>& predicate, int32_t maxFrames, std::string_view description);
  void AdvanceRealTime(float seconds) { world_->AdvanceRealTime(seconds); }
  void EnterBackground() { world_->EnterBackground(); }
  void ReturnToForeground() { world_->ReturnToForeground(); }

 private:
  void CheckConsole();
  void CreateWorld();

  std::shared_ptr<CaptureSink> capture_;
  std::vector<std::shared_ptr<IConsoleSink>> previousSinks_;
  std::vector<std::string> expectedErrors_;
  std::filesystem::path dataFolder_;
  Ports::FakePorts ports_;
  Recorder<AudioLogEntry> audioLog_;
  Recorder<std::string> openedURLs_;
  std::unique_ptr<World> world_;
};

}  // namespace Engine::Testing
