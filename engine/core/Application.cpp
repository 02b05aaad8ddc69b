/*
 * Gives free-function access to the application state, clocks and quit request of the current
 * World. Each call looks the World up again, so values follow whichever one is current, and
 * nothing is cached here.
 */
#include "engine/core/Application.hpp"

#include "engine/core/World.hpp"

namespace Engine::Application {

namespace {
ApplicationState& state() { return World::current().application(); }
}  // namespace

bool isPlaying() { return state().isPlaying(); }
void SetEditMode(bool editMode) { state().editMode = editMode; }
bool isBatchMode() { return state().batchMode; }
void set_isBatchMode(bool batchMode) { state().batchMode = batchMode; }
RuntimePlatform platform() { return state().platform; }
SystemLanguage systemLanguage() { return state().systemLanguage; }
void set_systemLanguage(SystemLanguage language) { state().systemLanguage = language; }
// Refers to the string inside the world's state rather than a copy, so it must not be kept beyond
// that state.
const std::string& version() { return state().version; }
const std::string& persistentDataPath() { return state().persistentDataPath; }
const std::string& temporaryCachePath() { return state().temporaryCachePath; }
const std::string& dataPath() { return state().contentFolder; }
void set_dataPath(std::string folder) { state().contentFolder = std::move(folder); }
std::string streamingAssetsPath() {
  const std::string& folder = state().contentFolder;
  // A folder "game" gives "game/StreamingAssets"; an empty folder stays empty, since appending
  // would yield a path at the file system root.
  return folder.empty() ? std::string() : folder + "/StreamingAssets";
}
bool performanceReportingEnabled() { return state().performanceReporting; }
void set_performanceReportingEnabled(bool enabled) { state().performanceReporting = enabled; }
NetworkReachability internetReachability() { return state().internetReachability; }
void set_internetReachability(NetworkReachability reachability) { state().internetReachability = reachability; }
void OpenURL(std::string_view url) {
  ApplicationState& s = state();
  // One owned string serves both the record and the opener, as the view need not be
  // null-terminated.
  std::string text(url);
  // Recorded before the opener runs, so the URL is listed even when no opener is set or the opener
  // throws.
  s.openedURLs.push_back(text);
  if (s.urlOpener) s.urlOpener(text);
}
// The list grows with each OpenURL, which may move its elements; copy it to keep entries across
// calls.
const std::vector<std::string>& openedURLs() { return state().openedURLs; }
const std::string& clipboardText() { return state().clipboardText; }
void set_clipboardText(std::string text) { state().clipboardText = std::move(text); }
const MemoryFigures& memoryFigures() { return state().memory; }
void set_memoryFigures(const MemoryFigures& figures) { state().memory = figures; }
// The frame rate lives in the world's clocks, not in ApplicationState, so both accessors go there.
int32_t targetFrameRate() { return World::current().clocks().targetFrameRate(); }
void set_targetFrameRate(int32_t rate) { World::current().clocks().SetTargetFrameRate(rate); }
void Quit() { World::current().RequestQuit(); }

}  // namespace Engine::Application
