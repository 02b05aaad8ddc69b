/*
 * Ties each console toggle to a stored flag and an on-screen overlay. The console only writes the
 * flag; a subscription to that same flag creates or destroys the overlay, so the toggle never
 * touches the overlay directly.
 */
#include "External/Services/Bindings/Runtime/DevConsoleOptions.hpp"

#include <string>

#include "External/Services/Developerconsole/Runtime/DevConsole.hpp"
#include "External/Services/Utils/Runtime/FpsCounter.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/MemoryCounter.hpp"
#include "External/Services/Utils/Runtime/persistence/PrefVal.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace Quillon::Services::Bindings::DevConsoleOptions {

namespace {

using Console = Quillon::Services::DevConsole::DevConsole;

// The option, and the overlay following the stored flag: made when it turns on (or is on at the
// call), destroyed when it turns off.
template <class Overlay>
void AddOverlayOption(Console& console, const std::string& title, std::string_view key,
                      const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker) {
  std::shared_ptr<Utils::IStoredValue<bool>> pref = Utils::PrefVal::Bool(std::string(key), false);
  // Both lambdas share ownership of the stored value, which therefore outlives this call for as
  // long as the console keeps the option.
  console.CreateOption<bool>(
      title, std::string(Console::QUALITY_CONTROL), [pref] { return pref->value(); },
      [pref](bool value) { pref->Set(value); });
  // The handle sits behind a shared pointer because the callback's captures are const, yet each
  // call must replace the overlay that the previous call left.
  auto overlay = std::make_shared<Engine::Handle<Overlay>>();
  Fablet::core::reactive::ObservableSubscribeOps::Subscribe(pref, tracker, [overlay](const bool& on) {
    // The old overlay goes first whatever the new value is, so a repeated true replaces it instead
    // of leaving two on screen.
    if (*overlay) Engine::Object::Destroy((*overlay)->gameObject());
    *overlay = on ? Overlay::Instantiate() : nullptr;
  });
}

}  // namespace

void SetupOnceQualityControls(const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker) {
  Console& console = *Console::Instance();
  AddOverlayOption<Utils::FpsCounter>(console, "Show FPS", fpsCounterKey, tracker);
  AddOverlayOption<Utils::MemoryCounter>(console, "Show Memory Usage", memoryCounterKey, tracker);
}

}  // namespace Quillon::Services::Bindings::DevConsoleOptions
