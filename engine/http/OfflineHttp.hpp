#pragma once
#include "engine/http/IHttpTransport.hpp"
#include "engine/http/QueuedDelivery.hpp"

namespace Engine::Ports {

// The transport of a run without network: every request fails with a connection error at the next
// frame begin. Main thread only.
class OfflineHttp final : public IHttpTransport {
 public:
  uint64_t Start(HttpRequestData request, Completion complete) override;
  void Abort(uint64_t id) override { delivery_.Abort(id); }

 private:
  QueuedDelivery delivery_;
};

}  // namespace Engine::Ports
