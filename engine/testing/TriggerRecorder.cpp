/*
 * Appends one text line per 2D trigger callback to a list kept per engine context. Recorders in
 * one context share it, so lines of different objects stand interleaved in the order the callbacks
 * came.
 */
#include "engine/testing/TriggerRecorder.hpp"

#include "engine/context/PerEngine.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/testing/RecordedLines.hpp"

namespace Engine::Testing {

std::vector<std::string>& TriggerRecorder::log() {
  static PerEngine<std::vector<std::string>> lines;
  return lines.Get();
}

std::vector<std::string> TriggerRecorder::Lines(std::string_view prefix) { return LinesStartingWith(log(), prefix); }

void TriggerRecorder::Record(std::string_view callback, const Collider2D* other) {
  log().push_back(name() + "." + std::string(callback) + "(" + (other ? other->name() : std::string("null")) + ")");
}

}  // namespace Engine::Testing
