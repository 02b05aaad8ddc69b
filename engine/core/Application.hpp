#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MemoryFigures.hpp"
#include "engine/core/NetworkReachability.hpp"
#include "engine/core/RuntimePlatform.hpp"
#include "engine/core/SystemLanguage.hpp"

// The current World's application state.
namespace Engine::Application {

// True unless the edit-mode flag is set.
bool isPlaying();
// Added for tests of the system's editor branches: in edit mode isPlaying() is false and deferred
// destroys become immediate.
void SetEditMode(bool editMode);
bool isBatchMode();
void set_isBatchMode(bool batchMode);
RuntimePlatform platform();
SystemLanguage systemLanguage();
void set_systemLanguage(SystemLanguage language);
const std::string& version();
// The writable per-user data folder, from the World's config.
const std::string& persistentDataPath();
// The writable folder for files the app may lose between runs, from the World's config; empty when
// the host gave none.
const std::string& temporaryCachePath();
// The read-only content folder (project settings, scenes, resources); empty when there is none.
const std::string& dataPath();
void set_dataPath(std::string folder);
// The content's "StreamingAssets" folder; empty when there is no content folder.
std::string streamingAssetsPath();
// The engine's own performance reporting: on until switched off (before the first scene loads).
bool performanceReportingEnabled();
void set_performanceReportingEnabled(bool enabled);
NetworkReachability internetReachability();
void set_internetReachability(NetworkReachability reachability);
// Recorded (openedURLs), then handed to the World's URL opener: the local one writes
// "Open URL: <url>" to the console; the front end may open it later.
void OpenURL(std::string_view url);
const std::vector<std::string>& openedURLs();
const std::string& clipboardText();
void set_clipboardText(std::string text);
// Measured by nobody in the headless engine: zero until the host or a test sets them.
const MemoryFigures& memoryFigures();
void set_memoryFigures(const MemoryFigures& figures);
int32_t targetFrameRate();
void set_targetFrameRate(int32_t rate);
// Requests a quit: at the end of the frame OnApplicationQuit reaches every receiver, every scene is
// torn down with its hooks, and Step reports that the World has quit.
void Quit();

}  // namespace Engine::Application
