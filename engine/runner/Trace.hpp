#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class World;

// The record of one run, for comparing runs with each other and with a golden file. Every line is
// "<frame> <event>", frame 0 standing for the time before the first frame. The events: every console
// entry ("[Log] context: message"), every scene load and unload, every audio log entry
// ("audio play …"), whatever the content reports through Event, and at the end of every N-th frame
// (50 unless set) a dump of the scenes (SceneDump); with N 0, one dump late in the frame in which the
// World is asked to quit, before the quit's teardown empties the scenes. A console entry made on another thread than the World's is written
// at the next frame begin, after deterministic mode's wait for the workers, with that frame; the lines
// of one frame begin are sorted, so a trace does not depend on the threads' timing. A trace records
// the World it was opened on until it is destroyed, which must happen before the World goes; one
// trace records at a time.
class Trace {
 public:
  static constexpr int32_t kDumpEvery = 50;

  // Writes the lines to the file, replacing it, with a dump every `dumpEvery` frames (see above).
  // Null, after a console error, when it cannot be opened.
  static std::unique_ptr<Trace> Open(const std::string& path, World& world, int32_t dumpEvery = kDumpEvery);
  Trace(const Trace&) = delete;
  Trace& operator=(const Trace&) = delete;
  ~Trace();

  // A line in the current World's trace; nothing when no trace records.
  static void Event(std::string_view text);

 private:
  struct Recording;
  // The current World's recording trace, or null.
  static Recording*& Current();
  explicit Trace(std::unique_ptr<Recording> recording);

  std::unique_ptr<Recording> recording_;
};

}  // namespace Engine
