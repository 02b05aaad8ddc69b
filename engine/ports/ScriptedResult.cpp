/*
 * Hands out scripted results first in, first out for each key.
 */
#include "engine/ports/ScriptedResult.hpp"

namespace Engine::Ports {

std::optional<ScriptedResult> ResultScript::Take(std::string_view key) {
  auto it = results_.find(key);
  // A used-up key keeps its empty queue in the map, so finding the key is not enough.
  if (it == results_.end() || it->second.empty()) return std::nullopt;
  ScriptedResult result = std::move(it->second.front());
  it->second.pop_front();
  return result;
}

}  // namespace Engine::Ports
