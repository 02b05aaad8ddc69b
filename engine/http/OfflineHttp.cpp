/*
 * Answers each request with the same connection error through the delivery queue, without looking
 * at the request.
 */
#include "engine/http/OfflineHttp.hpp"

namespace Engine::Ports {

uint64_t OfflineHttp::Start(HttpRequestData /*request*/, Completion complete) {
  return delivery_.Schedule(
      1, HttpResponseData::Failure(HttpResult::ConnectionError, "Cannot connect to destination host (offline)"),
      std::move(complete));
}

}  // namespace Engine::Ports
