#pragma once
#include <string>
#include <string_view>

namespace Engine::Ports {

// How a key, id or token passed to a port appears in the console, in a port's log file or in a
// fake's call log: never in the clear, only its length ("<secret: 12 characters>").
std::string Masked(std::string_view secret);

}  // namespace Engine::Ports
