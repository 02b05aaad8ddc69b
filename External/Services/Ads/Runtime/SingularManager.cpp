/*
 * Starts the attribution SDK on construction and forwards ad revenue to the same port. The member
 * initializer places the scene object before the constructor body uses it, and a report needs a
 * constructed manager, so setup comes before reports.
 */
#include "External/Services/Ads/Runtime/SingularManager.hpp"

#include "External/Services/Ads/Runtime/AttributionKeys.hpp"
#include "engine/ports/IInstallAttribution.hpp"
#include "engine/ports/Ports.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "engine/scenes/Resources.hpp"

namespace Quillon::Services::Ads {

namespace {

Engine::GameObject* PlaceSdkObject() {
  const std::string name(SingularManager::sdkObjectName);
  if (auto* original = Engine::Resources::Load<Engine::GameObject>(name)) {
    Engine::GameObject* copy = Engine::Instantiate(original);
    copy->set_name(name);
    return copy;
  }
  return Engine::GameObject::Create(name);
}

}  // namespace

SingularManager::SingularManager() : sdkObject_(PlaceSdkObject()) {
  Engine::Object::DontDestroyOnLoad(sdkObject_.get());
  auto& sdk = Engine::Ports::installAttribution();
  // Set before Initialize, so the SDK starts with the limit already on.
  sdk.SetLimitedDataSharing(true);
  sdk.Initialize(Engine::Ports::AttributionSettings{std::string(AttributionKeys::apiKey),
                                                    std::string(AttributionKeys::secret), true});
}

void SingularManager::ReportAdRevenue(const std::string& adPlatform, const std::string& adNetwork,
                                      const std::string& currency, double revenue) {
  // The port's record puts currency and revenue before the network, unlike the parameters; swapped
  // texts would still compile.
  Engine::Ports::installAttribution().ReportAdRevenue(
      Engine::Ports::AdRevenue{adPlatform, currency, revenue, adNetwork});
}

}  // namespace Quillon::Services::Ads
