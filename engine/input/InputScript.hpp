#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/input/ScriptedInput.hpp"

namespace Engine {

// The scripted input file of the runner: one event per line, "FRAME EVENT ARGS", frames from 1 and
// never going back; blank lines and lines starting with "#" are skipped. Events:
//   begin F X Y | move F X Y | hold F | end F | cancel F      (touches, F the finger id)
//   mouse move X Y | mouse down B | mouse up B                (the mouse, B the button 0-2)
//   key NAME down | key NAME up                               (NAME a KeyCode, e.g. Escape)
//   gyro X Y Z                                                (the rotation rate in rad/s)
// Positions are screen pixels, origin bottom-left.
namespace InputScript {

// Queues every line's event into `into`. The first bad line stops it: false, with the 1-based line
// number and the reason; `into` may then hold part of the script and is not to be used.
bool Parse(std::string_view text, ScriptedInput& into, int32_t& errorLine, std::string& error);
// Reads the file; on failure null and "input FILE:LINE: reason" (or "input FILE: reason").
std::shared_ptr<ScriptedInput> Load(const std::string& path, std::string& error);

}  // namespace InputScript
}  // namespace Engine
