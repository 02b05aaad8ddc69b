#pragma once
#include <memory>

#include "External/Services/Utils/Runtime/Functional/Reactive/IRxRef.hpp"

// The ad system's two shared flags, both false at first and never replaced; one pair per engine
// context. Main thread only.
namespace Quillon::Services::Bindings::AdsBinding {

// Set by the ad system every time it installs an ads manager, to whether that one is ready and on.
const std::shared_ptr<Fablet::core::reactive::IRxRef<bool>>& isInitializedAndEnabledRx();
// While true the ad system's update loop does not advance ad loading.
const std::shared_ptr<Fablet::core::reactive::IRxRef<bool>>& adLoadingSuspendedRx();

}  // namespace Quillon::Services::Bindings::AdsBinding
