#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/http/IHttpTransport.hpp"

namespace Engine::Ports {

// Hands answers to their completions through the main-thread queue, a number of frame begins later
// (at least one, so never inside the call), or keeps them pending for ever. Main thread only.
class QueuedDelivery {
 public:
  QueuedDelivery();
  // Delivers the response at the `frames`-th frame begin from now (1: the next one); a negative count
  // never delivers. Returns the exchange's id.
  uint64_t Schedule(int32_t frames, HttpResponseData response, IHttpTransport::Completion complete);
  // A pending exchange never completes.
  void Abort(uint64_t id);
  int32_t pendingCount() const { return static_cast<int32_t>(state_->pending.size()); }

 private:
  struct State {
    uint64_t lastId = 0;
    std::unordered_map<uint64_t, IHttpTransport::Completion> pending;
  };
  std::shared_ptr<State> state_;
};

}  // namespace Engine::Ports
