#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/http/IHttpTransport.hpp"
#include "engine/http/QueuedDelivery.hpp"

namespace Engine::Ports {

// The recording HTTP transport of tests: answers come from routes by method and URL, at a frame begin
// a given number of frames after the request, or never. Every request is recorded. A request without
// a route answers 404. Main thread only.
class FakeHttp final : public IHttpTransport {
 public:
  struct Reply {
    int64_t responseCode = 200;
    std::string body;
    std::vector<HttpHeader> headers;
    // Success answers with the code (a code of 400 or more is a protocol error); any other result
    // fails with `error` and no answer.
    HttpResult result = HttpResult::Success;
    std::string error;
    // Delivered at the frame begin this many frames after the request (at least 1); negative: never.
    int32_t frames = 1;

    static Reply Ok(std::string body, int32_t frames = 1);
    static Reply Status(int64_t code, std::string body = {}, int32_t frames = 1);
    static Reply Failure(HttpResult result, std::string error, int32_t frames = 1);
    // A connection error "Request timeout".
    static Reply TimeOut(int32_t frames = 1);
    static Reply Never();
  };

  struct RecordedRequest {
    std::string method;
    std::string url;
    std::vector<HttpHeader> headers;
    std::string body;
    int32_t frame = 0;  // frameCount at the request
  };

  // The current World's transport, which must be a FakeHttp (the WorldTest default); throws
  // InvalidOperationException otherwise.
  static FakeHttp& Current();

  // The route's replies are used in turn, the last one for every later request. Replaces an earlier
  // route of the same method and URL.
  void Route(std::string method, std::string url, std::vector<Reply> replies);
  void Route(std::string method, std::string url, Reply reply) { Route(std::move(method), std::move(url), std::vector{std::move(reply)}); }
  void Get(std::string url, Reply reply) { Route("GET", std::move(url), std::move(reply)); }

  const std::vector<RecordedRequest>& requests() const { return requests_; }
  // Requests answered neither yet nor aborted (those of "never" replies included).
  int32_t pendingCount() const { return delivery_.pendingCount(); }

  uint64_t Start(HttpRequestData request, Completion complete) override;
  void Abort(uint64_t id) override { delivery_.Abort(id); }

 private:
  struct RouteState {
    std::vector<Reply> replies;
    size_t next = 0;
  };
  Reply NextReply(const std::string& method, const std::string& url);

  std::map<std::pair<std::string, std::string>, RouteState> routes_;
  std::vector<RecordedRequest> requests_;
  QueuedDelivery delivery_;
};

}  // namespace Engine::Ports
