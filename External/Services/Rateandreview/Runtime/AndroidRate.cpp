/*
 * Runs one store review attempt as a coroutine: it requests a review flow, waits until the request
 * is completed, turns the outcome into a plain answer and launches the flow if that answer carries
 * review info. Failures end in a log line and an early return, so the caller gets no result from
 * the task.
 */
#include "External/Services/Rateandreview/Runtime/AndroidRate.hpp"

#include <exception>
#include <string>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/async/Waits.hpp"
#include "engine/ports/Ports.hpp"
#include "support/ToText.hpp"

namespace {

using Engine::Ports::ReviewErrorCode;
using Engine::Ports::ReviewFlowRequest;

// The request's answer; a request that faulted or was cancelled has none, as one without review info.
ReviewFlowRequest AnswerOf(const Engine::Task<ReviewFlowRequest>& request) {
  try {
    // A fault surfaces here as an exception. The replacement answer says NoError without info, so
    // it passes the error check in Request and ends in its "is null" branch.
    return request.Result();
  } catch (const std::exception&) {
    return {ReviewErrorCode::NoError, std::nullopt};
  }
}

}  // namespace

AndroidRate::AndroidRate() : _reviewManager(&Engine::Ports::storeReview()) {}

// Hands over the port instead of this, so the suspended coroutine does not depend on the
// AndroidRate object staying alive.
Engine::Task<void> AndroidRate::TryReview() { return Request(_reviewManager); }

Engine::Task<void> AndroidRate::Request(Engine::Ports::IStoreReview* reviewManager) {
  Log("try make request.", LogT::Info);
  const Engine::Task<ReviewFlowRequest> request = reviewManager->RequestReviewFlow();
  // Waits on the completed flag, not on the request itself, so a faulted request does not throw at
  // the co_await but is handled in AnswerOf.
  const Engine::Task<void> answered =
      Engine::Async::WaitUntil([request] { return request.IsCompleted(); }, Engine::Async::Phase::Update);
  co_await answered;
  const ReviewFlowRequest answer = AnswerOf(request);
  // Tested before the info, so an answer with an error code logs that code even when it has no
  // info either.
  if (answer.error != ReviewErrorCode::NoError) {
    Log("requestFlowOperation error: " + Support::Text(answer.error), LogT::Error);
    co_return;
  }
  if (!answer.info) {
    Log("requestFlowOperation is null.", LogT::Error);
    co_return;
  }
  // The launch is not awaited, so "success." means only that the flow was started, not that a
  // dialog was seen.
  reviewManager->LaunchReviewFlow(*answer.info).Forget();
  Log("success.", LogT::Debug);
}

void AndroidRate::Log(std::string_view msg, LogT level) {
  ::Log::LogT("AndroidRate: " + std::string(msg) + ".", level);
}
