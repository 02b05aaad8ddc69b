#pragma once
#include <memory>

#include "engine/ports/FakeAdMediation.hpp"
#include "engine/ports/FakeAdvertisingId.hpp"
#include "engine/ports/FakeAnalytics.hpp"
#include "engine/ports/FakeCrashReporting.hpp"
#include "engine/ports/FakeDebugPanel.hpp"
#include "engine/ports/FakeInstallAttribution.hpp"
#include "engine/ports/FakeRemoteConfig.hpp"
#include "engine/ports/FakeStoreReview.hpp"
#include "engine/ports/PortSet.hpp"

namespace Engine::Ports {

// One recording fake of every SDK port, for a World made by a test. Make it before the World (the
// fakes need none until they are called) and hand AsPortSet() to the World's config.
struct FakePorts {
  std::shared_ptr<FakeAdMediation> adMediation = std::make_shared<FakeAdMediation>();
  std::shared_ptr<FakeInstallAttribution> installAttribution = std::make_shared<FakeInstallAttribution>();
  std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
  std::shared_ptr<FakeRemoteConfig> remoteConfig = std::make_shared<FakeRemoteConfig>();
  std::shared_ptr<FakeCrashReporting> crashReporting = std::make_shared<FakeCrashReporting>();
  std::shared_ptr<FakeStoreReview> storeReview = std::make_shared<FakeStoreReview>();
  std::shared_ptr<FakeAdvertisingId> advertisingId = std::make_shared<FakeAdvertisingId>();
  std::shared_ptr<FakeDebugPanel> debugPanel = std::make_shared<FakeDebugPanel>();

  std::shared_ptr<PortSet> AsPortSet() const {
    return std::make_shared<PortSet>(PortSet{adMediation, installAttribution, analytics, remoteConfig, crashReporting,
                                             storeReview, advertisingId, debugPanel});
  }
};

}  // namespace Engine::Ports
