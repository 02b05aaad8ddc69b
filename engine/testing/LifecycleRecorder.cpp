/*
 * Keeps the recorded lines in one vector per engine, which log() hands out by reference and the
 * two filters copy from.
 */
#include "engine/testing/LifecycleRecorder.hpp"

#include <array>

#include "engine/context/PerEngine.hpp"
#include "engine/testing/RecordedLines.hpp"

namespace Engine::Testing {

std::vector<std::string>& LifecycleRecorder::log() {
  static PerEngine<std::vector<std::string>> lines;
  return lines.Get();
}

std::vector<std::string> LifecycleRecorder::Lines(std::string_view prefix) { return LinesStartingWith(log(), prefix); }

std::vector<std::string> LifecycleRecorder::LifecycleLines() {
  // The dot is part of each suffix, so ".Update" does not match "Door.FixedUpdate", which needs
  // its own entry. "Door.Start" matches none and is kept.
  static constexpr std::array<std::string_view, 4> frameHooks{".FixedUpdate", ".Update", ".LateUpdate", ".OnGUI"};
  std::vector<std::string> found;
  for (const std::string& line : log()) {
    bool perFrame = false;
    for (std::string_view hook : frameHooks) perFrame = perFrame || line.ends_with(hook);
    if (!perFrame) found.push_back(line);
  }
  return found;
}

}  // namespace Engine::Testing
