/*
 * Answers review requests and launches with success through callbacks scheduled one frame ahead.
 */
#include "engine/ports/LocalStoreReview.hpp"

#include "engine/async/TaskCompletionSource.hpp"
#include "engine/ports/PortScheduler.hpp"

namespace Engine::Ports {

Task<ReviewFlowRequest> LocalStoreReview::RequestReviewFlow() {
  TaskCompletionSource<ReviewFlowRequest> done;
  // The id is drawn when the callback runs, not at the call; the first is 1.
  PortScheduler::current().AfterFrames(1, [this, done] { done.TrySetResult({ReviewErrorCode::NoError, NextInfo()}); });
  return done.Task();
}

Task<ReviewErrorCode> LocalStoreReview::LaunchReviewFlow(ReviewInfo info) {
  TaskCompletionSource<ReviewErrorCode> done;
  PortScheduler::current().AfterFrames(1, [this, done, info] {
    // Recorded before completion, so launches() already includes it when the awaiting code
    // resumes.
    RecordLaunch(info);
    done.TrySetResult(ReviewErrorCode::NoError);
  });
  return done.Task();
}

}  // namespace Engine::Ports
