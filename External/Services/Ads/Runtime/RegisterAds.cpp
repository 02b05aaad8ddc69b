/*
 * Registers three CrossPromote components with the engine under text names. The name is passed
 * apart from the type, so renaming a class leaves the registered name as it was.
 */
#include "External/Services/Ads/Runtime/RegisterAds.hpp"

#include "External/Services/Ads/Runtime/CrossPromoteAddDataProvider.hpp"
#include "External/Services/Ads/Runtime/CrossPromoteBundleData.hpp"
#include "External/Services/Ads/Runtime/CrossPromoteBundleVideo.hpp"
#include "engine/core/ComponentRegistry.hpp"

void RegisterAdsComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Quillon::Services::Ads::CrossPromoteBundleVideo>("CrossPromoteBundleVideo");
  registry.Register<Quillon::Services::Ads::CrossPromoteAddDataProvider>("CrossPromoteAddDataProvider");
  registry.Register<Quillon::Services::Ads::CrossPromoteBundleData>("CrossPromoteBundleData");
}
