#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "External/Services/Utils/Runtime/persistence/ServerRequestState.hpp"
#include "engine/http/LegacyRequest.hpp"
#include "support/Type.hpp"

namespace Quillon::Services::Utils {

// One exchange with the feed server, attempted and retried by UniversalServerNegotiator, which
// holds it in a shared_ptr. The fields are the negotiator's working state. Main thread only.
class ServerRequest {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "ServerRequest";

  ServerRequest();
  virtual ~ServerRequest() = default;
  ServerRequest(const ServerRequest&) = delete;
  ServerRequest& operator=(const ServerRequest&) = delete;

  // The HTTP exchange of the current attempt; null until Run creates one.
  std::shared_ptr<Engine::Http::LegacyRequest> Www;
  // Body of the last successful response; empty (none) after Reset.
  std::vector<uint8_t> Data;
  ServerRequestState State = ServerRequestState::Initial;
  // Retries left; only ever decreases (Reset keeps it).
  int32_t Tries;
  // Whole seconds of scaled time waited before a retry.
  int32_t RetryWait;

  // Asked when an attempt ended with an error text: true carries on with whatever body arrived,
  // false (the base) fails the attempt.
  virtual bool HandleError();
  // Keeps the body; throws "Empty data received" for an empty one.
  virtual void SetData(std::span<const uint8_t> bytes);
  const std::vector<uint8_t>& GetData() const { return Data; }
  // Called after SetData on a successful attempt; may throw to fail it. The base does nothing.
  virtual void Completed();
  // Starts an attempt: true when a routine has to wait for Www, false when the request already
  // finished inside the call. The base answers true without an HTTP exchange.
  virtual bool Run();
  // Drops the body and goes back to Initial.
  virtual void Reset();

  virtual const Support::Type& GetType() const;
  // The runtime type's full name unless a kind says otherwise.
  virtual std::string ToString() const;
};

}  // namespace Quillon::Services::Utils
