#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/http/IHttpTransport.hpp"
#include "engine/http/QueuedDelivery.hpp"

namespace Engine::Ports {

// The network transport, on libcurl: one worker thread drives every exchange through a multi
// handle. Certificates are always verified; at most 5 redirects (http and https only); connecting
// may take 10 s, the whole exchange the request's time-out or 60 s; no proxy unless configured. A
// body above 32 MiB, or a response header line above curl's 100 KiB, fails as a data-processing error.
// An Authorization header is refused over plain http, and request headers above kMaxRequestHeaderBytes
// are refused (connection errors saying so, nothing sent); redirects of a request with an
// Authorization header stay on https. Header values are never logged. Destruction stops the worker;
// exchanges still running are dropped.
class CurlTransport final : public IHttpTransport {
 public:
  static constexpr int64_t kMaxBodyBytes = int64_t{32} << 20;
  static constexpr int32_t kDefaultTimeoutSeconds = 60;
  static constexpr int32_t kConnectTimeoutSeconds = 10;
  static constexpr int32_t kMaxRedirects = 5;
  static constexpr size_t kMaxRequestHeaderBytes = size_t{64} << 10;

  struct Options {
    std::string proxy;  // empty: none (proxy variables of the environment are ignored too)
  };

  explicit CurlTransport(Options options = {});
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;
  ~CurlTransport() override;

  uint64_t Start(HttpRequestData request, Completion complete) override;
  void Abort(uint64_t id) override;

  // The worker's state of one exchange.
  struct Exchange;

 private:
  static constexpr uint64_t kRefusalBit = uint64_t{1} << 63;
  struct Shared;
  void Work();

  Options options_;
  // The completions stay on the main thread; the worker only posts the answer with its id.
  std::shared_ptr<std::unordered_map<uint64_t, Completion>> completions_;
  QueuedDelivery refusals_;
  std::shared_ptr<Shared> shared_;
  std::thread worker_;
};

}  // namespace Engine::Ports
