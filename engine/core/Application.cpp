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
const std::string& version() { return state().version; }
const std::string& persistentDataPath() { return state().persistentDataPath; }
void OpenURL(std::string_view url) { state().openedURLs.emplace_back(url); }
const std::vector<std::string>& openedURLs() { return state().openedURLs; }
const std::string& clipboardText() { return state().clipboardText; }
void set_clipboardText(std::string text) { state().clipboardText = std::move(text); }
int32_t targetFrameRate() { return World::current().clocks().targetFrameRate(); }
void set_targetFrameRate(int32_t rate) { World::current().clocks().SetTargetFrameRate(rate); }
void Quit() { World::current().RequestQuit(); }

}  // namespace Engine::Application
