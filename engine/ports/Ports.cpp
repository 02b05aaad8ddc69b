/*
 * Hands out the SDK ports of the current World. The first access copies the port set from the
 * World's config, and each accessor then fills its own empty slot with a local implementation, so
 * later calls return the same object.
 */
#include "engine/ports/Ports.hpp"

#include "engine/context/PerEngine.hpp"
#include "engine/core/World.hpp"
#include "engine/ports/LocalAdMediation.hpp"
#include "engine/ports/LocalAdvertisingId.hpp"
#include "engine/ports/LocalAnalytics.hpp"
#include "engine/ports/LocalCrashReporting.hpp"
#include "engine/ports/LocalDebugPanel.hpp"
#include "engine/ports/LocalInstallAttribution.hpp"
#include "engine/ports/LocalRemoteConfig.hpp"
#include "engine/ports/LocalStoreReview.hpp"
#include "engine/ports/PortScheduler.hpp"
#include "engine/ports/PortSet.hpp"

namespace Engine::Ports {

namespace {

// The World's ports, resolved one by one on first use.
struct ActivePorts {
  // Copying the set shares the configured port objects but not the slots, so local ports filled in
  // later do not appear in the config.
  ActivePorts() {
    World& world = World::current();
    if (world.config().ports) ports = *world.config().ports;
    // Pending callbacks can hold a raw pointer to their port, so they are dropped at quit. The
    // scheduler is looked up then, not captured here.
    world.AddFramePoint(FramePoint::Quit, [] { PortScheduler::current().Clear(); });
  }
  PortSet ports;
};

PortSet& activePorts() {
  static PerEngine<ActivePorts> active;
  return active->ports;
}

// Local is named by the caller and Port is deduced from the member pointer. The slot is taken by
// reference so that a newly made port stays in the set.
template <class Local, class Port>
Port& Resolve(std::shared_ptr<Port> PortSet::*member) {
  std::shared_ptr<Port>& port = activePorts().*member;
  if (!port) port = std::make_shared<Local>();
  return *port;
}

}  // namespace

IAdMediation& adMediation() { return Resolve<LocalAdMediation>(&PortSet::adMediation); }
IInstallAttribution& installAttribution() { return Resolve<LocalInstallAttribution>(&PortSet::installAttribution); }
IAnalytics& analytics() { return Resolve<LocalAnalytics>(&PortSet::analytics); }
IRemoteConfig& remoteConfig() { return Resolve<LocalRemoteConfig>(&PortSet::remoteConfig); }
ICrashReporting& crashReporting() { return Resolve<LocalCrashReporting>(&PortSet::crashReporting); }
IStoreReview& storeReview() { return Resolve<LocalStoreReview>(&PortSet::storeReview); }
IAdvertisingId& advertisingId() { return Resolve<LocalAdvertisingId>(&PortSet::advertisingId); }
// The panel's scene object exists whenever the panel is in use, so code can find it by its name.
IDebugPanel& debugPanel() {
  IDebugPanel& panel = Resolve<LocalDebugPanel>(&PortSet::debugPanel);
  // Runs on every access and for configured panels too, not only for the local one.
  panel.panelObject();
  return panel;
}

}  // namespace Engine::Ports
