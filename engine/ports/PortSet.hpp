#pragma once
#include <memory>

namespace Engine::Ports {

class IAdMediation;
class IInstallAttribution;
class IAnalytics;
class IRemoteConfig;
class ICrashReporting;
class IStoreReview;
class IAdvertisingId;
class IDebugPanel;

// The SDK ports a World is made with (WorldConfig::ports): local, fake or custom per port. A port
// left empty gets its local implementation when first used.
struct PortSet {
  std::shared_ptr<IAdMediation> adMediation;
  std::shared_ptr<IInstallAttribution> installAttribution;
  std::shared_ptr<IAnalytics> analytics;
  std::shared_ptr<IRemoteConfig> remoteConfig;
  std::shared_ptr<ICrashReporting> crashReporting;
  std::shared_ptr<IStoreReview> storeReview;
  std::shared_ptr<IAdvertisingId> advertisingId;
  std::shared_ptr<IDebugPanel> debugPanel;
};

}  // namespace Engine::Ports
