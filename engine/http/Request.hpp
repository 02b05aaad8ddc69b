#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/http/HttpExchange.hpp"
#include "engine/http/HttpOperation.hpp"
#include "engine/http/HttpResult.hpp"
#include "engine/http/IHttpTransport.hpp"

namespace Engine {
class Texture2D;
}

namespace Engine::Http {

using FormFields = std::vector<std::pair<std::string, std::string>>;

namespace detail {
struct RequestCore;
}

// One HTTP exchange over the current World's transport. A handle: copies name the same request.
// Send starts it; its results show at a frame begin, never in the middle of a frame. HTTP failures
// never throw: they are a result and an error text. Main thread only.
class Request {
 public:
  static Request Get(std::string url);
  // A POST of the fields, URL-encoded in their order ("application/x-www-form-urlencoded").
  static Request PostForm(std::string url, const FormFields& fields);

  const std::string& url() const;
  const std::string& method() const;
  // Sent as given, after the headers set before; before Send only (InvalidOperationException after).
  // A name that is not a token or a name or value holding CR, LF or NUL fails the request at Send.
  void SetRequestHeader(std::string name, std::string value);
  // Whole seconds for the whole exchange; 0 (the default) is the transport's own limit of 60 s.
  int32_t timeout() const;
  void set_timeout(int32_t seconds);

  // Starts the exchange. Throws InvalidOperationException when sent before or disposed. A header that
  // cannot be sent as one line (Ports::HeaderFault) fails the request as a connection error saying so,
  // at the next frame begin, and nothing reaches the transport.
  std::shared_ptr<HttpOperation> Send();
  bool isDone() const;
  HttpResult result() const;
  // The HTTP status; 0 without an answer.
  int64_t responseCode() const;
  // Why the request failed; empty on success and while in progress.
  const std::string& error() const;
  // The response body (also of a protocol error); empty while in progress.
  const std::vector<uint8_t>& bytes() const;
  // The body as UTF-8, invalid sequences replaced by U+FFFD.
  std::string text() const;
  // The response header, its name compared without case; none when absent.
  std::optional<std::string> GetResponseHeader(std::string_view name) const;
  // The picture of a texture request (Http::GetTexture); null otherwise or before success.
  Texture2D* texture() const;

  // Ends a request in flight at once as a connection error "Request aborted"; nothing otherwise.
  void Abort();
  // Aborts, then releases the body; the request cannot be sent afterwards. Repeatable.
  void Dispose();

 private:
  Request(std::string method, std::string url);
  detail::RequestCore& Core() const { return *core_; }
  static void Finish(const std::shared_ptr<detail::RequestCore>& core, Ports::HttpResponseData response);
  static void DecodeTexture(const std::shared_ptr<detail::RequestCore>& core, Ports::HttpResponseData response);
  friend Request GetTexture(std::string url, bool nonReadable);

  std::shared_ptr<detail::RequestCore> core_;
};

// A GET whose body is decoded on the worker pool into a new texture (texture()), owned by the
// World's assets; the operation completes once the picture is ready. A body that is no picture is a
// data-processing error. nonReadable drops the texture's readable copy.
Request GetTexture(std::string url, bool nonReadable = false);
// URL-encodes the fields as a form body: "name=value" pairs joined by "&", spaces as "+", every byte
// outside [A-Za-z0-9*-._] as %XX.
std::string EncodeForm(const FormFields& fields);
// The transport of the current World (its WorldConfig's, or one that fails every request as offline).
std::shared_ptr<Ports::IHttpTransport> CurrentTransport();

}  // namespace Engine::Http
