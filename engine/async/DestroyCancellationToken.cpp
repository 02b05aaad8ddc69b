// Component::destroyCancellationToken lives here, so that the core does not depend on this library.
#include <memory>

#include "engine/async/CancellationSource.hpp"
#include "engine/core/Component.hpp"

namespace Engine {

CancellationToken Component::destroyCancellationToken() {
  if (!destroyCancellation_) {
    auto source = std::make_shared<CancellationSource>();
    if (!alive()) source->Cancel();
    destroyCancellation_ = source;
    cancelDestroyCancellation_ = [](void* s) { static_cast<CancellationSource*>(s)->Cancel(); };
  }
  return static_cast<const CancellationSource*>(destroyCancellation_.get())->Token();
}

}  // namespace Engine
