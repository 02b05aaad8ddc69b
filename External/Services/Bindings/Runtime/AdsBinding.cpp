/*
 * Holds the two observable ad flags in one slot per engine context. Both accessors go through
 * flags() and return references into that slot, so the code that sets a flag and the code that
 * watches it share one object.
 */
#include "External/Services/Bindings/Runtime/AdsBinding.hpp"

#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "engine/context/PerEngine.hpp"

namespace Quillon::Services::Bindings::AdsBinding {

namespace {

using Flag = std::shared_ptr<Fablet::core::reactive::IRxRef<bool>>;

struct Flags {
  Flag isInitializedAndEnabled = Fablet::core::reactive::RxRef<>::A(false);
  Flag adLoadingSuspended = Fablet::core::reactive::RxRef<>::A(false);
};

Flags& flags() {
  static Engine::PerEngine<Flags> slot;
  return slot.Get();
}

}  // namespace

const Flag& isInitializedAndEnabledRx() { return flags().isInitializedAndEnabled; }
const Flag& adLoadingSuspendedRx() { return flags().adLoadingSuspended; }

}  // namespace Quillon::Services::Bindings::AdsBinding
