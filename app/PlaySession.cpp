/*
 * Prepares a repeatable session in two stages. PlaySessionCommandLine works before there is a
 * World: it fills a data folder on disk and names it in the options. SetUpSession works on the
 * World itself, and both use kSessionSeed, so the runner's seed and the pinned one agree.
 */
#include "app/PlaySession.hpp"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "app/FreshDataFolder.hpp"
#include "app/ProgramSetup.hpp"
#include "app/SessionReport.hpp"
#include "engine/ports/RemoteConfigOverride.hpp"
#include "engine/random/Random.hpp"
#include "engine/runner/RunnerFolders.hpp"

namespace PlayHouse {

std::optional<std::vector<std::string>> PlaySessionCommandLine(const std::string& program, std::string& error) {
  // Looked for first, so that a missing content folder leaves no data folder behind.
  std::optional<std::string> content = Engine::RunnerFolders::FindContent("", error);
  if (!content) return std::nullopt;
  std::optional<std::string> data = FreshDataFolder("playhouse-session", error);
  if (!data) return std::nullopt;
  std::error_code failed;
  const std::filesystem::path stored = std::filesystem::path(*content) / kSessionStoredData;
  std::filesystem::copy(stored, *data, std::filesystem::copy_options::recursive, failed);
  if (failed) {
    error = "cannot copy " + stored.string() + " into the run's data folder: " + failed.message();
    return std::nullopt;
  }
  const std::filesystem::path remoteConfig = std::filesystem::path(*data) / Engine::Ports::RemoteConfigOverride::kFileName;
  // Written after the copy and truncating, so this text replaces a file of the same name from the
  // stored data.
  std::ofstream out(remoteConfig, std::ios::binary | std::ios::trunc);
  out << "{\"SpecialEvent\": \"xmas\"}\n";
  // The flush forces the buffered text out, so that a failed write shows here and not unnoticed
  // when the stream closes.
  if (!out.flush()) {
    error = "cannot write " + remoteConfig.string();
    return std::nullopt;
  }
  const std::string script = (std::filesystem::path(*content) / kSessionScript).string();
  // The data folder must stay the last word: main prints words->back() as the place of the data.
  return std::vector<std::string>{program,     "--input", script, "--fixed-dt", "0.02",        "--seed", std::to_string(kSessionSeed),
                                  "--offline", "--clock", kSessionClock,        "--data", *data};
}

void SetUpSession(Engine::World& world, std::shared_ptr<SessionReport>& report,
                  std::function<void(const std::string&)> printer) {
  SetUpProgram(world);
  Engine::Random::PinEntropySeed(kSessionSeed);
  report = SessionReport::Attach(world, std::move(printer));
}

}  // namespace PlayHouse
