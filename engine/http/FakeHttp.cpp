/*
 * Answers HTTP requests from scripted replies instead of a network. Route stores a list of replies
 * for a method and URL; Start records the request, takes the next reply through NextReply, shapes
 * it into a response and hands it to the delivery with the reply's frame count. Routes must be set
 * before the requests they are to answer, since the reply is chosen inside Start.
 */
#include "engine/http/FakeHttp.hpp"

#include <memory>

#include "engine/core/World.hpp"
#include "support/Exceptions.hpp"

namespace Engine::Ports {

FakeHttp::Reply FakeHttp::Reply::Ok(std::string body, int32_t frames) { return Status(200, std::move(body), frames); }

FakeHttp::Reply FakeHttp::Reply::Status(int64_t code, std::string body, int32_t frames) {
  Reply reply;
  reply.responseCode = code;
  reply.body = std::move(body);
  reply.frames = frames;
  return reply;
}

FakeHttp::Reply FakeHttp::Reply::Failure(HttpResult result, std::string error, int32_t frames) {
  Reply reply;
  reply.responseCode = 0;
  reply.result = result;
  reply.error = std::move(error);
  reply.frames = frames;
  return reply;
}

FakeHttp::Reply FakeHttp::Reply::TimeOut(int32_t frames) {
  // The same result and text that CurlTransport gives for a time-out.
  return Failure(HttpResult::ConnectionError, "Request timeout", frames);
}

FakeHttp::Reply FakeHttp::Reply::Never() {
  Reply reply;
  reply.frames = -1;
  return reply;
}

FakeHttp& FakeHttp::Current() {
  // The cast gives null both for another transport type and for no transport, so both end in the
  // exception.
  auto* fake = dynamic_cast<FakeHttp*>(World::current().config().httpTransport.get());
  if (!fake) throw Support::InvalidOperationException("The current World's HTTP transport is not a FakeHttp.");
  return *fake;
}

void FakeHttp::Route(std::string method, std::string url, std::vector<Reply> replies) {
  // NextReply indexes the list without a check and relies on it not being empty.
  if (replies.empty()) throw Support::ArgumentException("A route needs at least one reply.", "replies");
  // Routing the same pair again replaces its replies and starts from the first.
  routes_[{std::move(method), std::move(url)}] = RouteState{std::move(replies), 0};
}

FakeHttp::Reply FakeHttp::NextReply(const std::string& method, const std::string& url) {
  auto it = routes_.find({method, url});
  if (it == routes_.end()) return Reply::Status(404);
  RouteState& route = it->second;
  const Reply& reply = route.replies[route.next];
  // The last reply repeats: with replies A and B, three requests get A, B, B.
  if (route.next + 1 < route.replies.size()) ++route.next;
  return reply;
}

uint64_t FakeHttp::Start(HttpRequestData request, Completion complete) {
  World* world = World::currentOrNull();
  // Recorded before the lookup, so requests without a route are listed too. The frame is 0 when
  // there is no World.
  requests_.push_back({request.method, request.url, request.headers, request.body,
                       world ? world->clocks().frameCount() : 0});
  Reply reply = NextReply(request.method, request.url);
  HttpResponseData response;
  if (reply.result == HttpResult::Success) {
    response.responseCode = reply.responseCode;
    // Uses the same limit of 400 as CurlTransport, and likewise keeps the body and headers: a
    // scripted 404 is a ProtocolError with its body, a 302 a Success.
    response.result = reply.responseCode >= 400 ? HttpResult::ProtocolError : HttpResult::Success;
    if (response.result == HttpResult::ProtocolError) response.error = StatusLine(reply.responseCode);
    response.body.assign(reply.body.begin(), reply.body.end());
    response.headers = reply.headers;
  } else {
    // The reply's body and headers are not passed on in this branch.
    response = HttpResponseData::Failure(reply.result, reply.error, reply.responseCode);
  }
  return delivery_.Schedule(reply.frames, std::move(response), std::move(complete));
}

}  // namespace Engine::Ports
