/*
 * Keeps a fake port's calls in arrival order and renders them as text. Record stamps each call
 * with the current World's frame count, so it needs a World, while counting and listing read only
 * the stored calls.
 */
#include "engine/ports/CallLog.hpp"

#include <algorithm>

#include "engine/core/World.hpp"

namespace Engine::Ports {

std::string PortCall::ToString() const {
  std::string text = std::to_string(frame) + " " + operation + "(" + arguments + ")";
  if (answeredByDefault) text += " unscripted";
  return text;
}

void CallLog::Record(std::string operation, std::string arguments, bool answersDefault) {
  calls_.push_back({World::current().clocks().frameCount(), std::move(operation), std::move(arguments), answersDefault});
}

// Matches the whole name, case included, and counts scripted and unscripted calls alike.
int32_t CallLog::Count(std::string_view operation) const {
  return static_cast<int32_t>(
      std::count_if(calls_.begin(), calls_.end(), [&](const PortCall& c) { return c.operation == operation; }));
}

std::vector<std::string> CallLog::Lines() const {
  std::vector<std::string> lines;
  for (const PortCall& call : calls_) lines.push_back(call.ToString());
  return lines;
}

}  // namespace Engine::Ports
