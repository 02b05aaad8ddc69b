#pragma once
#include "engine/ports/CallLog.hpp"
#include "engine/ports/LocalStoreReview.hpp"
#include "engine/ports/ScriptedResult.hpp"

namespace Engine::Ports {

// The recording fake of the store review. Results are scripted per operation ("RequestReviewFlow",
// "LaunchReviewFlow"): a failure's code is the ReviewErrorCode answered; unscripted calls succeed at
// the next frame as the local implementation does.
class FakeStoreReview final : public LocalStoreReview {
 public:
  Task<ReviewFlowRequest> RequestReviewFlow() override;
  Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo info) override;

  ResultScript& script() { return script_; }
  CallLog& log() { return log_; }

 private:
  CallLog log_;
  ResultScript script_;
};

}  // namespace Engine::Ports
