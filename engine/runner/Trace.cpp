#include "engine/runner/Trace.hpp"

#include <atomic>
#include <cstdint>
#include <fstream>
#include <functional>
#include <mutex>

#include "engine/console/Console.hpp"
#include "engine/audio/AudioLog.hpp"
#include "engine/console/IConsoleSink.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/World.hpp"
#include "engine/runner/SceneDump.hpp"
#include "engine/scenes/SceneLoading.hpp"
#include "support/Delegate.hpp"
#include "support/EnumTraits.hpp"

namespace Engine {

namespace {

class ConsoleTap final : public IConsoleSink {
 public:
  explicit ConsoleTap(std::function<void(const std::string&)> line) : line_(std::move(line)) {}
  void Write(const ConsoleEntry& entry) override { line_(entry.ToString()); }

 private:
  std::function<void(const std::string&)> line_;
};

}  // namespace

// The open file and the World's hooks that feed it.
struct Trace::Recording {
  Recording(std::ofstream file, World& recorded) : out(std::move(file)), world(recorded) {}

  // Console entries may come from any thread.
  void Line(std::string_view text) {
    std::lock_guard lock(mutex);
    out << frame.load() << ' ' << text << '\n';
  }
  void Dump() {
    if (world.clocks().frameCount() % kDumpEvery != 0) return;
    for (const std::string& line : SceneDump::Lines()) Line(line);
  }

  std::ofstream out;
  std::mutex mutex;
  std::atomic<int32_t> frame{0};
  World& world;
  std::shared_ptr<IConsoleSink> console;
  Support::Delegate<void(const Scene&, LoadSceneMode)> sceneLoaded;
  Support::Delegate<void(const Scene&)> sceneUnloaded;
  Support::Delegate<void(const AudioLogEntry&)> audio;
  int32_t frameBegin = 0;
  int32_t frameEnd = 0;
};

Trace::Recording*& Trace::Current() {
  static PerEngine<Recording*> recording;
  return *recording;
}

std::unique_ptr<Trace> Trace::Open(const std::string& path, World& world) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    Console::Error("The trace file " + path + " cannot be written.");
    return nullptr;
  }
  return std::unique_ptr<Trace>(new Trace(std::make_unique<Recording>(std::move(out), world)));
}

Trace::Trace(std::unique_ptr<Recording> recording) : recording_(std::move(recording)) {
  Recording& r = *recording_;
  r.frame = r.world.clocks().frameCount();
  Current() = &r;
  r.console = std::make_shared<ConsoleTap>([&r](const std::string& text) { r.Line(text); });
  Console::AddSink(r.console);
  r.sceneLoaded = [&r](const Scene& scene, LoadSceneMode mode) {
    r.Line("scene loaded: \"" + scene.name() + "\" (" + Support::EnumName(mode) + ")");
  };
  r.sceneUnloaded = [&r](const Scene& scene) { r.Line("scene unloaded: \"" + scene.name() + "\""); };
  SceneManager::sceneLoaded().Add(r.sceneLoaded);
  SceneManager::sceneUnloaded().Add(r.sceneUnloaded);
  r.audio = [&r](const AudioLogEntry& entry) { r.Line("audio " + entry.Describe()); };
  AudioLog::current().recorded.Add(r.audio);
  r.frameBegin = r.world.AddFramePoint(FramePoint::WaitForWorkers, [&r] { r.frame = r.world.clocks().frameCount(); });
  r.frameEnd = r.world.AddFramePoint(FramePoint::FrameEnd, [&r] { r.Dump(); });
}

Trace::~Trace() {
  Recording& r = *recording_;
  r.world.RemoveFramePoint(r.frameBegin);
  r.world.RemoveFramePoint(r.frameEnd);
  SceneManager::sceneLoaded().Remove(r.sceneLoaded);
  SceneManager::sceneUnloaded().Remove(r.sceneUnloaded);
  AudioLog::current().recorded.Remove(r.audio);
  Console::RemoveSink(r.console);
  Current() = nullptr;
}

void Trace::Event(std::string_view text) {
  if (Recording* recording = Current()) recording->Line(text);
}

}  // namespace Engine
