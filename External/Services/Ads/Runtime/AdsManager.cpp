#include "External/Services/Ads/Runtime/AdsManager.hpp"

#include "engine/context/PerEngine.hpp"

namespace AdsManager {

namespace {

std::shared_ptr<Quillon::Services::Bindings::IAttributionReporter>& reporter() {
  static Engine::PerEngine<std::shared_ptr<Quillon::Services::Bindings::IAttributionReporter>> slot;
  return slot.Get();
}

}  // namespace

void Initialize(std::shared_ptr<Quillon::Services::Bindings::IAttributionReporter> attributionReporter) {
  reporter() = std::move(attributionReporter);
}

const std::shared_ptr<Quillon::Services::Bindings::IAttributionReporter>& attributionReporter() { return reporter(); }

}  // namespace AdsManager
