// Feeds arbitrary bytes to the scripted input parser, with every engine step known: it must give a
// script or a message naming the line, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/input/InputScript.hpp"
#include "engine/ports/DebugPanelSteps.hpp"
#include "engine/ui/UiScriptSteps.hpp"
#include "fuzz/FuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = (Engine::RegisterUiScriptSteps(), Engine::Ports::RegisterDebugPanelSteps(), true);
  (void)registered;
  std::string error;
  auto script = Engine::InputScript::Parse(Fuzz::Text(data, size), "fuzz", error);
  Fuzz::Require((script != nullptr) == error.empty(), "a script, or else a message");
  Fuzz::Require(script || error.starts_with("input fuzz:"), "the message names the line");
  return 0;
}
