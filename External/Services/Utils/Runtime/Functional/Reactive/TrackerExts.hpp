#pragma once
#include <functional>
#include <memory>

#include "External/Services/Utils/Runtime/Functional/Reactive/ITracker.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace Fablet::core::reactive::TrackerExts {

// Runs a once when the tracker is disposed (through a Subscription made for it).
void Track(const std::shared_ptr<ITracker>& tracker, std::function<void()> a);
// Destroys obj (a scene object or a component) when the tracker is disposed; nothing if it is gone by then.
void Track(const std::shared_ptr<ITracker>& tracker, Engine::Handle<Engine::Object> obj);

}  // namespace Fablet::core::reactive::TrackerExts
