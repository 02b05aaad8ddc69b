#pragma once
#include <memory>
#include <string_view>

namespace Fablet::core::reactive {
class ITracker;
}

// The standing quality-control options of the developer console.
namespace Quillon::Services::Bindings::DevConsoleOptions {

inline constexpr std::string_view fpsCounterKey = "fpsCounter";
inline constexpr std::string_view memoryCounterKey = "memoryCounter";

// Adds "Show FPS" and "Show Memory Usage" under "QUALITY CONTROL", kept in the preferences ("fpsCounter"
// and "memoryCounter", default false). For the tracker's lifetime each overlay exists exactly while its
// option is on, from the call on; switching an option off destroys its overlay. Called once, by the
// start-up registry; a second call adds the options again.
void SetupOnceQualityControls(const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker);

}  // namespace Quillon::Services::Bindings::DevConsoleOptions
