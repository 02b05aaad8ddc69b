/*
 * Runs a request from its building through Send to a stored response, with all handles sharing one
 * RequestCore. Send hands the transport a completion that leads to Finish, which stores the
 * response and resumes the awaiters. A successful texture answer takes a detour through
 * DecodeTexture, which calls Finish again with the outcome. Abort also ends in Finish, where the
 * done flag lets only the first outcome count.
 */
#include "engine/http/Request.hpp"

#include <utf8.h>

#include "engine/context/PerEngine.hpp"
#include "engine/core/World.hpp"
#include "engine/http/IHttpTransport.hpp"
#include "engine/http/OfflineHttp.hpp"
#include "engine/http/QueuedDelivery.hpp"
#include "engine/images/DecodeOnPool.hpp"
#include "engine/render/Texture2D.hpp"
#include "support/Exceptions.hpp"

namespace Engine::Http {

namespace detail {

// The state behind every copy of a Request. The operation exists only from Send on, and the
// transport is held weakly, so a request does not keep it alive.
struct RequestCore {
  Ports::HttpRequestData data;
  Ports::HttpResponseData response;
  std::shared_ptr<HttpOperation> operation;
  std::weak_ptr<Ports::IHttpTransport> transport;
  uint64_t transportId = 0;
  bool sent = false;
  bool done = false;
  bool disposed = false;
  bool textureRequest = false;
  bool nonReadable = false;
  Handle<Texture2D> texture;
};

}  // namespace detail

namespace {

PerEngine<std::shared_ptr<Ports::IHttpTransport>> offlineTransport;
// Answers the requests refused before they reach a transport, at the next frame begin as any answer.
PerEngine<Ports::QueuedDelivery> refusals;

// Why the request cannot be sent as it is; none when it can.
std::optional<std::string> RefusalOf(const Ports::HttpRequestData& data) {
  // The first faulty header decides the text.
  for (const Ports::HttpHeader& header : data.headers)
    if (std::optional<std::string> fault = Ports::HeaderFault(header)) return "Refused to send the request: " + *fault + ".";
  return std::nullopt;
}

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' || c == '-' ||
         c == '.' || c == '_';
}

// Works byte by byte, so a multi-byte UTF-8 character becomes several escapes: the bytes C3 A9
// give "%C3%A9". The unsigned char keeps both hex digit indexes within 0 to 15.
void AppendEncoded(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (unsigned char c : text) {
    if (IsUnreserved(c)) {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
}

}  // namespace

std::string EncodeForm(const FormFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    // Even a field with empty name and value leaves "=" in the body, so the separator is missing
    // only before the first field. The fields ("a b", "1") and ("q", "x&y") give "a+b=1&q=x%26y".
    if (!body.empty()) body += '&';
    AppendEncoded(body, name);
    body += '=';
    AppendEncoded(body, value);
  }
  return body;
}

// The offline transport is made at the first need and then reused.
std::shared_ptr<Ports::IHttpTransport> CurrentTransport() {
  if (const auto& configured = World::current().config().httpTransport) return configured;
  std::shared_ptr<Ports::IHttpTransport>& offline = *offlineTransport;
  if (!offline) offline = std::make_shared<Ports::OfflineHttp>();
  return offline;
}

Request::Request(std::string method, std::string url) : core_(std::make_shared<detail::RequestCore>()) {
  core_->data.method = std::move(method);
  core_->data.url = std::move(url);
}

Request Request::Get(std::string url) { return Request("GET", std::move(url)); }

Request Request::PostForm(std::string url, const FormFields& fields) {
  Request request("POST", std::move(url));
  request.core_->data.body = EncodeForm(fields);
  request.core_->data.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
  return request;
}

// Only marks the request; Finish reads the mark when the answer arrives.
Request GetTexture(std::string url, bool nonReadable) {
  Request request = Request::Get(std::move(url));
  request.core_->textureRequest = true;
  request.core_->nonReadable = nonReadable;
  return request;
}

const std::string& Request::url() const { return Core().data.url; }
const std::string& Request::method() const { return Core().data.method; }

void Request::SetRequestHeader(std::string name, std::string value) {
  if (Core().sent) throw Support::InvalidOperationException("Request headers cannot be set once the request is sent.");
  Core().data.headers.emplace_back(std::move(name), std::move(value));
}

int32_t Request::timeout() const { return Core().data.timeoutSeconds; }

void Request::set_timeout(int32_t seconds) {
  if (seconds < 0) throw Support::ArgumentOutOfRangeException("seconds", "The time-out cannot be negative.");
  Core().data.timeoutSeconds = seconds;
}

// The checks and the choice of transport come before the request is marked as sent, so an
// exception from them leaves it unsent. The operation must exist before the exchange starts,
// because Finish uses it.
std::shared_ptr<HttpOperation> Request::Send() {
  detail::RequestCore& core = Core();
  if (core.disposed) throw Support::InvalidOperationException("The request has been disposed.");
  if (core.sent) throw Support::InvalidOperationException("The request has been sent already.");
  std::optional<std::string> refusal = RefusalOf(core.data);
  std::shared_ptr<Ports::IHttpTransport> transport = refusal ? nullptr : CurrentTransport();
  core.sent = true;
  core.operation = std::make_shared<HttpOperation>();
  // The completion keeps the request alive while it is in flight, so its awaiters are always resumed.
  auto complete = [core = core_](Ports::HttpResponseData response) { Finish(core, std::move(response)); };
  if (refusal) {
    core.transportId = refusals->Schedule(
        1, Ports::HttpResponseData::Failure(HttpResult::ConnectionError, std::move(*refusal)), std::move(complete));
    return core.operation;
  }
  // Not set for a refused request, so Abort finds no transport to call for it.
  core.transport = transport;
  // The transport gets a copy of the data, so url() and method() stay readable afterwards.
  core.transportId = transport->Start(core.data, std::move(complete));
  return core.operation;
}

// Can run twice for a texture request: first with the raw answer, then with the decoding's
// outcome. The second pass has either a texture or a result other than Success, so it does not
// decode again. The response and done are set before the operation finishes, since awaiters
// resumed there read them.
void Request::Finish(const std::shared_ptr<detail::RequestCore>& core, Ports::HttpResponseData response) {
  if (core->done) return;
  if (core->textureRequest && response.result == HttpResult::Success && !core->texture) {
    DecodeTexture(core, std::move(response));
    return;
  }
  core->response = std::move(response);
  core->done = true;
  core->operation->Finish(core->response.error);
}

void Request::DecodeTexture(const std::shared_ptr<detail::RequestCore>& core, Ports::HttpResponseData response) {
  // The body is copied for the decoder here, before the response moves into the closure, so
  // bytes() still returns the download afterwards.
  Task<Images::DecodedPicture> decoding = Images::DecodeOnPool(response.body);
  auto finishWith = [core, response = std::move(response)](Images::DecodedPicture picture) mutable {
    if (core->done) return;  // aborted while decoding
    // The 2 x 2 size is only a start; LoadImage gives the texture the picture's size.
    Texture2D* texture = picture.image ? Texture2D::New(2, 2) : nullptr;
    if (texture && texture->LoadImage(*picture.image, core->nonReadable)) {
      core->texture = texture;
    } else {
      response.result = HttpResult::DataProcessingError;
      response.error = "The response is not a picture: " + picture.reason;
    }
    Finish(core, std::move(response));
  };
  // A coroutine lambda without captures: the closure dies at the end of this statement, while
  // parameters live on in the coroutine's frame. Captured values would dangle after the first
  // suspension.
  [](Task<Images::DecodedPicture> decoding, decltype(finishWith) finish) -> Task<void> {
    Images::DecodedPicture picture = co_await decoding;  // into a local: g++ 12 mishandles co_await temporaries
    finish(std::move(picture));
  }(std::move(decoding), std::move(finishWith))
                                                  .Forget();
}

bool Request::isDone() const { return Core().done; }
HttpResult Request::result() const { return Core().sent ? Core().response.result : HttpResult::InProgress; }
int64_t Request::responseCode() const { return Core().response.responseCode; }
const std::string& Request::error() const { return Core().response.error; }
const std::vector<uint8_t>& Request::bytes() const { return Core().response.body; }

std::string Request::text() const {
  const std::vector<uint8_t>& body = Core().response.body;
  std::string raw(body.begin(), body.end());
  return utf8::replace_invalid(raw);
}

// When the answer repeats a header, the first one is returned.
std::optional<std::string> Request::GetResponseHeader(std::string_view name) const {
  return Ports::FindHeader(Core().response.headers, name);
}

Texture2D* Request::texture() const { return Core().texture.get(); }

// A refusal on its way or a decoding under way is not stopped; its late outcome finds done set and
// is dropped. The operation is finished before this returns, not at the next frame begin.
void Request::Abort() {
  detail::RequestCore& core = Core();
  if (!core.sent || core.done) return;
  if (std::shared_ptr<Ports::IHttpTransport> transport = core.transport.lock()) transport->Abort(core.transportId);
  core.textureRequest = false;
  Finish(core_, Ports::HttpResponseData::Failure(HttpResult::ConnectionError, "Request aborted"));
}

void Request::Dispose() {
  Abort();
  Core().disposed = true;
  // Swapping with an empty vector frees the memory, which clear() would keep. The status, headers,
  // error and texture remain.
  std::vector<uint8_t>().swap(Core().response.body);
}

}  // namespace Engine::Http
