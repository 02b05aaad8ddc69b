/*
 * Keeps completions in a map by id and posts countdown items that look them up when due. Removing
 * the map entry is therefore enough to cancel a delivery.
 */
#include "engine/http/QueuedDelivery.hpp"

#include <algorithm>

#include "engine/context/Context.hpp"

namespace Engine::Ports {
namespace {

// Each drain of the queue is one frame begin; an item posted during a drain runs in the next one.
template <class State>
void PostAfter(const std::shared_ptr<MainThreadQueue>& queue, std::weak_ptr<State> state, uint64_t id,
               int32_t frames, std::shared_ptr<HttpResponseData> response) {
  queue->Post([queue, state, id, frames, response] {
    // With frames 3, the first two drains post again with 2 and 1, and the third delivers.
    if (frames > 1) return PostAfter(queue, state, id, frames - 1, response);
    // The item holds the state weakly, so answers are dropped once the QueuedDelivery is
    // destroyed.
    std::shared_ptr<State> alive = state.lock();
    if (!alive) return;
    auto it = alive->pending.find(id);
    if (it == alive->pending.end()) return;
    // Taken out before the call, so the completion may itself schedule or abort here.
    IHttpTransport::Completion complete = std::move(it->second);
    alive->pending.erase(it);
    complete(std::move(*response));
  });
}

}  // namespace

QueuedDelivery::QueuedDelivery() : state_(std::make_shared<State>()) {}

uint64_t QueuedDelivery::Schedule(int32_t frames, HttpResponseData response, IHttpTransport::Completion complete) {
  uint64_t id = ++state_->lastId;
  state_->pending.emplace(id, std::move(complete));
  if (frames >= 0)
    PostAfter(Context::Current().mainThreadQueue(), std::weak_ptr<State>(state_), id, std::max(frames, 1),
              std::make_shared<HttpResponseData>(std::move(response)));
  return id;
}

void QueuedDelivery::Abort(uint64_t id) { state_->pending.erase(id); }

}  // namespace Engine::Ports
