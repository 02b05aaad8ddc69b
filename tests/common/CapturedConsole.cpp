/*
 * Swaps the console's list of sinks for one capturing sink and puts the saved list back on
 * destruction.
 */
#include "tests/common/CapturedConsole.hpp"

#include "engine/console/Console.hpp"

namespace TestCommon {

CapturedConsole::CapturedConsole() : previous_(Engine::Console::sinks()) { Engine::Console::SetSinks({sink_}); }

CapturedConsole::~CapturedConsole() { Engine::Console::SetSinks(previous_); }

}  // namespace TestCommon
