#pragma once
#include <optional>
#include <string>
#include <vector>

namespace PlayHouse {

// The script of the play session, in the content folder.
inline constexpr const char* kSessionScript = "Input/FirstVisit.txt";
// The moment the session's wall clock is pinned to, so that timed texts and dates repeat.
inline constexpr const char* kSessionClock = "2026-12-24T10:00:00Z";

// The program's run without arguments: the play session, the script kSessionScript of the content
// folder, on frames of 0.02 s with seed 1, the internet unreachable and the wall clock pinned to
// kSessionClock, on a fresh data folder made under the temporary folder whose "remote-config.json"
// switches the seasonal event on ({"SpecialEvent": "xmas"}, as the server would). The command line
// for it, the program's name first; None with the reason in `error` when there is no content folder
// or the data folder cannot be made or written.
std::optional<std::vector<std::string>> PlaySessionCommandLine(const std::string& program, std::string& error);

}  // namespace PlayHouse
