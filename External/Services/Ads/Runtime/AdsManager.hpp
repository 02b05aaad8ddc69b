#pragma once
#include <memory>

#include "External/Services/Bindings/Runtime/IAttributionReporter.hpp"

// The ad system's entry point. Main thread only.
namespace AdsManager {

// The fire-and-forget start of the ad system: keeps the reporter for revenue reports and returns at
// once; the ad system goes on by itself on the main thread.
void Initialize(std::shared_ptr<Quillon::Services::Bindings::IAttributionReporter> attributionReporter);
// The reporter the ad system was started with; null before.
const std::shared_ptr<Quillon::Services::Bindings::IAttributionReporter>& attributionReporter();

}  // namespace AdsManager
