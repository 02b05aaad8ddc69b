/*
 * Answers review calls from a script when it holds a result for the operation and otherwise hands
 * them to the local implementation. Each call takes its result before it is logged, because the
 * log entry also records whether one was missing.
 */
#include "engine/ports/FakeStoreReview.hpp"

#include <string>

#include "engine/ports/ScriptedTask.hpp"

namespace Engine::Ports {

namespace {

ScriptedResult AsAnswer(ScriptedResult result) {
  result.errorCode.reset();  // the error code is the answer, not a fault
  return result;
}

// A scripted code of 2 becomes InvalidRequest and no code becomes NoError; the cast does no range
// check.
ReviewErrorCode CodeOf(const ScriptedResult& result) {
  return result.errorCode ? static_cast<ReviewErrorCode>(*result.errorCode) : ReviewErrorCode::NoError;
}

}  // namespace

Task<ReviewFlowRequest> FakeStoreReview::RequestReviewFlow() {
  auto result = script_.Take("RequestReviewFlow");
  log_.Record("RequestReviewFlow", {}, !result);
  if (!result) return LocalStoreReview::RequestReviewFlow();
  ReviewErrorCode code = CodeOf(*result);
  return ScriptedTask<ReviewFlowRequest>(AsAnswer(*result), [this, code]() -> ReviewFlowRequest {
    if (code != ReviewErrorCode::NoError) return {code, std::nullopt};
    return {ReviewErrorCode::NoError, NextInfo()};
  });
}

Task<ReviewErrorCode> FakeStoreReview::LaunchReviewFlow(ReviewInfo info) {
  auto result = script_.Take("LaunchReviewFlow");
  log_.Record("LaunchReviewFlow", "review " + std::to_string(info.id), !result);
  if (!result) return LocalStoreReview::LaunchReviewFlow(info);
  ReviewErrorCode code = CodeOf(*result);
  // The launch is recorded just for NoError, so a scripted failure leaves no launch behind.
  return ScriptedTask<ReviewErrorCode>(AsAnswer(*result), [this, code, info] {
    if (code == ReviewErrorCode::NoError) RecordLaunch(info);
    return code;
  });
}

}  // namespace Engine::Ports
