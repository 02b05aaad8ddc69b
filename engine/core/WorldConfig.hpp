#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/NetworkReachability.hpp"
#include "engine/core/RuntimePlatform.hpp"
#include "engine/core/SystemLanguage.hpp"

namespace Engine {

namespace Ports {
struct PortSet;
class IHttpTransport;
}
class IInputSource;

// What a World is made with. Modules that come later (content, input, ports, threads) add their parts.
struct WorldConfig {
  // Seeds the World's random generator; without it the generator keeps its fixed default state.
  std::optional<int32_t> seed;
  int32_t screenWidth = 1280;
  int32_t screenHeight = 720;
  std::string persistentDataPath;
  // The folder for files the app may lose between runs (Application::temporaryCachePath); the host
  // makes it. Empty: none.
  std::string temporaryCachePath;
  // The in-memory preferences fake instead of the file in persistentDataPath (also used when there is
  // no persistent data folder).
  bool inMemoryPreferences = false;
  // The empty scene new objects go to until a scene is loaded.
  std::string sceneName = "Untitled";
  // At each frame begin, wait for the worker jobs of the previous frame (off in the live runner).
  bool deterministic = true;
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  SystemLanguage systemLanguage = SystemLanguage::English;
  std::string version = "1.0";
  NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  // 0: the machine's processor count.
  int32_t processorCount = 0;
  // Worker threads of the World's ThreadPool; 0: half the machine's hardware threads, within 2 to 4.
  int32_t threadPoolSize = 0;
  // What Application::OpenURL does after recording the URL; empty: the local opener, which writes
  // "Open URL: <url>" to the console.
  std::function<void(const std::string&)> urlOpener;
  // The SDK ports (engine/ports): a port left empty gets its local implementation; empty: all local.
  std::shared_ptr<Ports::PortSet> ports;
  // Carries the World's HTTP requests (CurlTransport, FakeHttp, OfflineHttp); none: every request
  // fails as offline.
  std::shared_ptr<Ports::IHttpTransport> httpTransport;
  // The frames' input events (engine/input); none when null.
  std::shared_ptr<IInputSource> input;
};

}  // namespace Engine
