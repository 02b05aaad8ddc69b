#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MemoryFigures.hpp"
#include "engine/core/NetworkReachability.hpp"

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
  std::string temporaryCachePath;
  std::string clipboardText;
  std::vector<std::string> openedURLs;  // in call order, for the front end and tests
  std::function<void(const std::string&)> urlOpener;  // runs after the record; empty: nothing more
  std::string contentFolder;                          // the read-only content; empty when none
  NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  MemoryFigures memory;
  int32_t processorCount = 1;
  std::optional<std::chrono::system_clock::time_point> pinnedUtc;  // the wall clock, when a test pins it
  std::chrono::seconds pinnedOffset{0};
  std::optional<int64_t> pinnedAtRealNs;  // the real clock when the wall clock was pinned to follow the frames
  bool focused = true;
  bool paused = false;
  bool quitRequested = false;
  bool quit = false;
  bool performanceReporting = true;  // the engine's own performance reporting; on until switched off

  bool isPlaying() const { return !editMode; }
};

}  // namespace Engine
