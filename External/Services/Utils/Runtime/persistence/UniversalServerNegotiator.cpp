/*
 * Drives a request through its attempts as a loop across routines: Request starts a routine that
 * waits for Www, FinishAttempt takes the body, and a failure leads to Retry, which waits and calls
 * Request again. The loop ends when an attempt succeeds, Tries is used up or Run answers false.
 */
#include "External/Services/Utils/Runtime/persistence/UniversalServerNegotiator.hpp"

#include <utility>

#include "engine/core/YieldInstruction.hpp"
#include "support/Exceptions.hpp"

namespace Quillon::Services::Utils {

void UniversalServerNegotiator::Request(const std::shared_ptr<ServerRequest>& request) {
  request->Reset();
  if (request->Run()) StartRoutine(RequestRoutineMethod(request));
}

void UniversalServerNegotiator::Retry(const std::shared_ptr<ServerRequest>& request) {
  // Tries counts retries, not attempts: with Tries = 2 a request that keeps failing runs three
  // times before CompletionFailed is called.
  if (request->Tries <= 0) {
    CompletionFailed(request);
    return;
  }
  request->Tries -= 1;
  request->Reset();
  StartRoutine(RetryRoutineMethod(request));
}

void UniversalServerNegotiator::CompletionSuccessfull(const std::shared_ptr<ServerRequest>& /*request*/) {}

void UniversalServerNegotiator::CompletionFailed(const std::shared_ptr<ServerRequest>& /*request*/) {}

// The request is taken by value so that the suspended routine keeps it alive.
Engine::Routine UniversalServerNegotiator::RequestRoutineMethod(std::shared_ptr<ServerRequest> request) {
  co_yield request->Www;
  try {
    FinishAttempt(request);
  } catch (...) {
    request->State = ServerRequestState::Error;
  }
  if (request->State == ServerRequestState::Error) Retry(request);
}

Engine::Routine UniversalServerNegotiator::RetryRoutineMethod(std::shared_ptr<ServerRequest> request) {
  co_yield Engine::WaitForSeconds(static_cast<float>(request->RetryWait));
  Request(request);
}

void UniversalServerNegotiator::FinishAttempt(const std::shared_ptr<ServerRequest>& request) {
  const std::shared_ptr<Engine::Http::LegacyRequest> www = request->Www;
  if (!www) throw Support::NullReferenceException();
  const std::string& error = www->error();
  if (!error.empty() && !request->HandleError()) throw Support::Exception("Receive error : " + error);
  request->SetData(www->bytes());
  request->Completed();
  // Set once SetData and Completed have returned; a throw from either, or from the hook below,
  // becomes Error in RequestRoutineMethod and leads to Retry.
  request->State = ServerRequestState::Completed;
  CompletionSuccessfull(request);
}

}  // namespace Quillon::Services::Utils
