#pragma once
#include <memory>

#include "External/Services/Utils/Runtime/Functional/Async/ComponentTimeContext.hpp"

// The shared contexts over the engine's clocks, all without a host. The delay routines know playMode
// and fixedTime by identity: playMode waits with the engine's scaled-seconds wait, fixedTime polls
// once per fixed step, every other context once per frame.
namespace Fablet::core::concurrent::EngineTimeContexts {

namespace detail {
Duration ScaledTime();
Duration UnscaledTime();
Duration FixedTime();
Duration RealTime();
}  // namespace detail

// Scaled game time.
inline const std::shared_ptr<ComponentTimeContext> playMode =
    std::make_shared<ComponentTimeContext>(&detail::ScaledTime);
inline const std::shared_ptr<ComponentTimeContext> unscaledTime =
    std::make_shared<ComponentTimeContext>(&detail::UnscaledTime);
inline const std::shared_ptr<ComponentTimeContext> fixedTime =
    std::make_shared<ComponentTimeContext>(&detail::FixedTime);
// Real time since start-up.
inline const std::shared_ptr<ComponentTimeContext> realTime =
    std::make_shared<ComponentTimeContext>(&detail::RealTime);
// `default`: the same object as playMode.
inline const std::shared_ptr<ComponentTimeContext> default_ = playMode;

}  // namespace Fablet::core::concurrent::EngineTimeContexts
