#pragma once
#include <string>
#include <vector>

#include "engine/core/RuntimePlatform.hpp"
#include "engine/core/SystemLanguage.hpp"

namespace Engine {

// The application-level state of one World, read and set through the Application facade.
struct ApplicationState {
  bool editMode = false;  // isPlaying() is false; deferred destroys become immediate
  bool batchMode = false;
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  SystemLanguage systemLanguage = SystemLanguage::English;
  std::string version;
  std::string persistentDataPath;
  std::string clipboardText;
  std::vector<std::string> openedURLs;  // in call order, for the front end and tests
  bool focused = true;
  bool paused = false;
  bool quitRequested = false;
  bool quit = false;

  bool isPlaying() const { return !editMode; }
};

}  // namespace Engine
