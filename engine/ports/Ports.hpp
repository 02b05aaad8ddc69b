#pragma once
#include "engine/ports/IAdMediation.hpp"
#include "engine/ports/IAdvertisingId.hpp"
#include "engine/ports/IAnalytics.hpp"
#include "engine/ports/ICrashReporting.hpp"
#include "engine/ports/IDebugPanel.hpp"
#include "engine/ports/IInstallAttribution.hpp"
#include "engine/ports/IRemoteConfig.hpp"
#include "engine/ports/IStoreReview.hpp"

// The current World's SDK ports: the ones its config chose, else the local implementations, made on
// first use. When the World quits, pending port callbacks are dropped. Main thread only.
namespace Engine::Ports {

IAdMediation& adMediation();
IInstallAttribution& installAttribution();
IAnalytics& analytics();
IRemoteConfig& remoteConfig();
ICrashReporting& crashReporting();
IStoreReview& storeReview();
IAdvertisingId& advertisingId();
// Also makes sure the panel's scene object exists (it can be found by IDebugPanel::kObjectName).
IDebugPanel& debugPanel();

}  // namespace Engine::Ports
