/*
 * Supplies the default behaviour of a request, which derived kinds override step by step: Run
 * starts an attempt, SetData keeps its body, Completed finishes it and Reset prepares for another.
 */
#include "External/Services/Utils/Runtime/persistence/ServerRequest.hpp"

#include "External/Services/Utils/Runtime/persistence/ServerRequestConstant.hpp"
#include "support/Exceptions.hpp"

namespace Quillon::Services::Utils {

ServerRequest::ServerRequest()
    : Tries(ServerRequestConstant::DefaultTries), RetryWait(ServerRequestConstant::defaultRetryWait) {}

bool ServerRequest::HandleError() { return false; }

void ServerRequest::SetData(std::span<const uint8_t> bytes) {
  // Checked before assigning, so a refused empty body leaves the previous Data in place.
  if (bytes.empty()) throw Support::Exception("Empty data received");
  Data.assign(bytes.begin(), bytes.end());
}

void ServerRequest::Completed() {}

bool ServerRequest::Run() { return true; }

void ServerRequest::Reset() {
  // Www is left alone, so the old exchange stays reachable until Run replaces it.
  Data.clear();
  State = ServerRequestState::Initial;
}

const Support::Type& ServerRequest::GetType() const { return Support::TypeOf<ServerRequest>(); }

std::string ServerRequest::ToString() const { return GetType().fullName; }

}  // namespace Quillon::Services::Utils
