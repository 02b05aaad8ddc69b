/*
 * Passes the component type RateAndReviewManager and the name it is registered under to the
 * caller's registry, keeping no state here.
 */
#include "External/Services/Rateandreview/Runtime/RegisterRateandreview.hpp"

#include "External/Services/Rateandreview/Runtime/RateAndReviewManager.hpp"
#include "engine/core/ComponentRegistry.hpp"

void RegisterRateandreviewComponents(Engine::ComponentRegistry& registry) {
  registry.Register<RateAndReviewManager>("RateAndReviewManager");
}
