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
#include "engine/input/ScriptedInput.hpp"

namespace Engine {
class Camera;
class GameObject;
}  // namespace Engine

namespace Engine::Testing {

// A fresh World per test: seed 12345, screen 1280 × 720, steps of 0.02 s, a fresh temporary data
// folder and temporary cache folder (both removed afterwards), every engine module registered
// (RegisterEngineComponents: components, the 2D physics pass and queries), then the program's setup
// when one is installed, and a recording fake for every SDK port. The console is captured: an error or
// exception entry fails the test unless the test declared it with ExpectConsoleError.
class WorldTest : public ::testing::Test {
 public:
  // Installs what every later World of the test program runs after the engine's registration and
  // before the fixture's RegisterComponents: the system's registration, which the engine cannot name
  // (a test program of the system installs PlayHouse::RegisterEverything from a fixture's
  // SetUpTestSuite or its main). Empty: none. Main thread only.
  static void InstallWorldSetup(std::function<void(World&)> setup);

 protected:
  static constexpr float kDt = 0.02f;

  void SetUp() override;
  void TearDown() override;
  virtual WorldConfig MakeConfig();
  // The engine modules each World of the fixture registers first: all of them; a fixture that tests
  // a module without the others registers fewer.
  virtual void RegisterEngineModules(World& world);
  virtual void RegisterComponents(ComponentRegistry& /*registry*/) {}

  World& world() { return *world_; }
  // Drops the World without a quit (unsaved preference writes are lost, as in a crash) and creates a
  // new one from MakeConfig() on the same data folder, as the next launch of the program.
  void Relaunch();
  // The World's persistent data folder, made empty for the test.
  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  // The World's temporary cache folder (Application::temporaryCachePath), made empty for the test.
  const std::filesystem::path& cacheFolder() const { return cacheFolder_; }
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

  // Input. The plain calls queue events for the next frame stepped; the gestures step their frames.
  // Inside a fixture the touch record type is spelled Engine::Touch (Touch names the finger script).
  ScriptedInput& input() { return *input_; }
  class FingerScript {
   public:
    FingerScript(ScriptedInput& input, int32_t finger) : input_(input), finger_(finger) {}
    FingerScript& Begin(Vector2 position) { return input_.Begin(finger_, position), *this; }
    FingerScript& Move(Vector2 position) { return input_.Move(finger_, position), *this; }
    FingerScript& Hold() { return input_.Hold(finger_), *this; }
    FingerScript& End() { return input_.End(finger_), *this; }
    FingerScript& Cancel() { return input_.Cancel(finger_), *this; }

   private:
    ScriptedInput& input_;
    int32_t finger_;
  };
  FingerScript Touch(int32_t finger) { return {*input_, finger}; }
  // Finger 0 down at the point in one frame and up in the next (two frames stepped).
  void Tap(Vector2 screenPoint);
  // Finger 0 down at the path's first point, then moved along the path (straight pieces, equal
  // steps) over `frames` frames, then up in one more frame: frames + 2 frames stepped.
  void Drag(const std::vector<Vector2>& path, int32_t frames);
  // The back key down in one frame and up in the next (two frames stepped).
  void PressBack();
  // Taps the screen point of a world point seen through the camera.
  void TapWorld(Vector3 point, const Camera& camera);
  // Taps the centre of a UI object, after checking with the event system's hit test that the tap
  // reaches it (the frontmost hit is the object or inside it); fails the test and taps nothing
  // otherwise. Brings the canvases and layouts up to date first.
  void ClickUi(GameObject* object);
  void SetScreenSize(int32_t width, int32_t height) { world_->SetScreenSize(width, height); }

 private:
  void CheckConsole();
  void CreateWorld();

  std::shared_ptr<CaptureSink> capture_;
  std::vector<std::shared_ptr<IConsoleSink>> previousSinks_;
  std::vector<std::string> expectedErrors_;
  std::filesystem::path dataFolder_;
  std::filesystem::path cacheFolder_;
  Ports::FakePorts ports_;
  Recorder<AudioLogEntry> audioLog_;
  Recorder<std::string> openedURLs_;
  std::shared_ptr<ScriptedInput> input_;
  std::unique_ptr<World> world_;
};

}  // namespace Engine::Testing
