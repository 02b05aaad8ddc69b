#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class World;
}

namespace PlayHouse {

class SessionReport;

// The script of the play session, in the content folder.
inline constexpr const char* kSessionScript = "Input/FirstVisit.txt";
// What a returning device keeps from earlier runs, in the content folder, copied into the session's
// data folder: the more-apps icon's feed stored under the version "-" of a failed version request,
// so that the offline session shows the stored icon instead of asking the feed.
inline constexpr const char* kSessionStoredData = "Session/ReturningDevice";
// The moment the session's wall clock is pinned to, so that timed texts and dates repeat.
inline constexpr const char* kSessionClock = "2026-12-24T10:00:00Z";
// The session's seed, of the engine's generator and of the draws that would take a fresh seed.
inline constexpr int32_t kSessionSeed = 1;

// The program's run without arguments: the play session, the script kSessionScript of the content
// folder, on frames of 0.02 s with seed 1, the internet unreachable and the wall clock pinned to
// kSessionClock, on a fresh data folder made under the temporary folder that holds kSessionStoredData
// and a "remote-config.json" switching the seasonal event on ({"SpecialEvent": "xmas"}, as the server
// would). The command line for it, the program's name first; None with the reason in `error` when
// there is no content folder or the data folder cannot be made or written.
std::optional<std::vector<std::string>> PlaySessionCommandLine(const std::string& program, std::string& error);

// The session's setup of its World: the program's (SetUpProgram), the fresh seeds of shuffles pinned
// to kSessionSeed, so that they repeat too, and the session's report, printing with `printer`
// (standard output when empty), into `report`, which must outlive the World.
void SetUpSession(Engine::World& world, std::shared_ptr<SessionReport>& report,
                  std::function<void(const std::string&)> printer = {});

}  // namespace PlayHouse
