#include "engine/runner/Trace.hpp"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <mutex>
#include <vector>

#include "engine/audio/AudioLog.hpp"
#include "engine/console/Console.hpp"
#include "engine/core/Application.hpp"
#include "engine/console/IConsoleSink.hpp"
#include "engine/context/MainThread.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/World.hpp"
#include "engine/runner/SceneDump.hpp"
#include "engine/scenes/SceneLoading.hpp"
#include "engine/threads/ThreadPool.hpp"
#include "support/Delegate.hpp"
#include "support/EnumTraits.hpp"

namespace Engine {

// The open file and the World's hooks that feed it.
struct Trace::Recording {
  Recording(std::ofstream file, World& recorded, int32_t every)
      : out(std::move(file)), world(recorded), dumpEvery(every) {}

  // Main thread: written at once.
  void Line(std::string_view text) {
    std::lock_guard lock(mutex);
    out << frame << ' ' << text << '\n';
  }
  // Any other thread: kept for the next frame begin.
  void WorkerLine(std::string text) {
    std::lock_guard lock(mutex);
    workerLines.push_back(std::move(text));
  }
  // The frame begin: once the workers of deterministic mode are done, their lines of the frame before
  // are written with the new frame, sorted, so neither their frame nor their order depends on when
  // the threads ran.
  void BeginFrame() {
    if (world.config().deterministic) world.threadPool().WaitForPosted();
    frame = world.clocks().frameCount();
    WriteWorkerLines();
  }
  void WriteWorkerLines() {
    std::lock_guard lock(mutex);
    std::sort(workerLines.begin(), workerLines.end());
    for (const std::string& text : workerLines) out << frame << ' ' << text << '\n';
    workerLines.clear();
  }
  // Every dumpEvery-th frame at its end; with 0, once, in the frame the quit is asked in, before its
  // teardown empties the scenes.
  void Dump() {
    if (dumpEvery == 0 || world.clocks().frameCount() % dumpEvery != 0) return;
    WriteDump();
  }
  void DumpAtTheEnd() {
    if (dumpEvery != 0 || dumped || !world.application().quitRequested) return;
    dumped = true;
    WriteDump();
  }
  void WriteDump() {
    for (const std::string& line : SceneDump::Lines()) Line(line);
  }

  std::ofstream out;
  std::mutex mutex;
  int32_t frame = 0;  // main thread only
  std::vector<std::string> workerLines;
  World& world;
  const int32_t dumpEvery;
  bool dumped = false;  // with dumpEvery 0: the one dump at the end is written
  std::shared_ptr<IConsoleSink> console;
  Support::Delegate<void(const Scene&, LoadSceneMode)> sceneLoaded;
  Support::Delegate<void(const Scene&)> sceneUnloaded;
  Support::Delegate<void(const AudioLogEntry&)> audio;
  int32_t frameBegin = 0;
  int32_t frameEnd = 0;
  int32_t lastFrame = 0;

  class ConsoleTap;
};

// Console entries may come from any thread.
class Trace::Recording::ConsoleTap final : public IConsoleSink {
 public:
  explicit ConsoleTap(Recording& recording) : recording_(recording) {}
  void Write(const ConsoleEntry& entry) override {
    if (IsMainThread())
      recording_.Line(entry.ToString());
    else
      recording_.WorkerLine(entry.ToString());
  }

 private:
  Recording& recording_;
};

Trace::Recording*& Trace::Current() {
  static PerEngine<Recording*> recording;
  return *recording;
}

std::unique_ptr<Trace> Trace::Open(const std::string& path, World& world, int32_t dumpEvery) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    Console::Error("The trace file " + path + " cannot be written.");
    return nullptr;
  }
  return std::unique_ptr<Trace>(new Trace(std::make_unique<Recording>(std::move(out), world, dumpEvery)));
}

Trace::Trace(std::unique_ptr<Recording> recording) : recording_(std::move(recording)) {
  Recording& r = *recording_;
  r.frame = r.world.clocks().frameCount();
  Current() = &r;
  r.console = std::make_shared<Recording::ConsoleTap>(r);
  Console::AddSink(r.console);
  r.sceneLoaded = [&r](const Scene& scene, LoadSceneMode mode) {
    r.Line("scene loaded: \"" + scene.name() + "\" (" + Support::EnumName(mode) + ")");
  };
  r.sceneUnloaded = [&r](const Scene& scene) { r.Line("scene unloaded: \"" + scene.name() + "\""); };
  SceneManager::sceneLoaded().Add(r.sceneLoaded);
  SceneManager::sceneUnloaded().Add(r.sceneUnloaded);
  r.audio = [&r](const AudioLogEntry& entry) { r.Line("audio " + entry.Describe()); };
  AudioLog::current().recorded.Add(r.audio);
  r.frameBegin = r.world.AddFramePoint(FramePoint::WaitForWorkers, [&r] { r.BeginFrame(); });
  r.frameEnd = r.world.AddFramePoint(FramePoint::FrameEnd, [&r] { r.Dump(); });
  r.lastFrame = r.world.AddFramePoint(FramePoint::PostLateUpdate, [&r] { r.DumpAtTheEnd(); });
}

Trace::~Trace() {
  Recording& r = *recording_;
  r.world.RemoveFramePoint(r.frameBegin);
  r.world.RemoveFramePoint(r.frameEnd);
  r.world.RemoveFramePoint(r.lastFrame);
  SceneManager::sceneLoaded().Remove(r.sceneLoaded);
  SceneManager::sceneUnloaded().Remove(r.sceneUnloaded);
  AudioLog::current().recorded.Remove(r.audio);
  Console::RemoveSink(r.console);
  r.WriteWorkerLines();
  Current() = nullptr;
}

void Trace::Event(std::string_view text) {
  if (Recording* recording = Current()) recording->Line(text);
}

}  // namespace Engine
