#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
const std::string& persistentDataPath();
// Recorded for the front end, which may open it later.
void OpenURL(std::string_view url);
const std::vector<std::string>& openedURLs();
const std::string& clipboardText();
void set_clipboardText(std::string text);
int32_t targetFrameRate();
void set_targetFrameRate(int32_t rate);
// Requests a quit: at the end of the frame OnApplicationQuit reaches every receiver, every scene is
// torn down with its hooks, and Step reports that the World has quit.
void Quit();

}  // namespace Engine::Application
