#pragma once
#include <memory>
#include <string_view>

#include "External/Services/Utils/Runtime/persistence/ServerRequest.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Routine.hpp"

namespace Quillon::Services::Utils {

// Runs server requests in routines of this component: waits for each attempt, retries a failed one
// after its RetryWait on its Tries, and reports through the hooks. Logs nothing. The routines end
// with the component's object; a request whose routine ends that way keeps its state. Main thread.
class UniversalServerNegotiator : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "UniversalServerNegotiator";

  // Resets the request and runs it; when Run answers true a routine waits for the attempt. When it
  // answers false the request already holds its final state and no hook is called.
  void Request(const std::shared_ptr<ServerRequest>& request);
  // After a failed attempt: CompletionFailed when no retry is left (the request stays in Error),
  // otherwise one retry less, Reset, and a new attempt after RetryWait seconds of scaled time.
  virtual void Retry(const std::shared_ptr<ServerRequest>& request);
  // After a successful attempt (State already Completed); an exception here fails the attempt.
  virtual void CompletionSuccessfull(const std::shared_ptr<ServerRequest>& request);
  // Once, when the last attempt failed.
  virtual void CompletionFailed(const std::shared_ptr<ServerRequest>& request);

 protected:
  // One attempt: waits for Www, takes the body (any failure sets Error), then retries on Error.
  Engine::Routine RequestRoutineMethod(std::shared_ptr<ServerRequest> request);
  Engine::Routine RetryRoutineMethod(std::shared_ptr<ServerRequest> request);

 private:
  void FinishAttempt(const std::shared_ptr<ServerRequest>& request);
};

}  // namespace Quillon::Services::Utils
