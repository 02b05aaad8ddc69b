#pragma once
#include <cstdint>
#include <functional>

#include "engine/http/HttpExchange.hpp"

namespace Engine::Ports {

// Carries HTTP exchanges. Implementations: CurlTransport (the network), FakeHttp (tests),
// OfflineHttp (everything fails). Main thread only, apart from the transport's own internals.
class IHttpTransport {
 public:
  using Completion = std::function<void(HttpResponseData)>;

  virtual ~IHttpTransport() = default;
  // Starts the exchange and returns its id. `complete` runs once on the main thread, from the
  // main-thread queue of the engine context current at the call (so at a frame begin, never inside
  // Start), unless Abort comes first.
  virtual uint64_t Start(HttpRequestData request, Completion complete) = 0;
  // Drops the exchange: its completion never runs. Unknown or finished ids are ignored.
  virtual void Abort(uint64_t id) = 0;
};

}  // namespace Engine::Ports
