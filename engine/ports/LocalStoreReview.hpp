#pragma once
#include <vector>

#include "engine/ports/IStoreReview.hpp"

namespace Engine::Ports {

// The review flow without a store: requests and launches succeed at the next frame; launches are
// recorded.
class LocalStoreReview : public IStoreReview {
 public:
  Task<ReviewFlowRequest> RequestReviewFlow() override;
  Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo info) override;

  // The infos of the launched flows, in order.
  const std::vector<ReviewInfo>& launches() const { return launches_; }

 protected:
  ReviewInfo NextInfo() { return {++lastId_}; }
  void RecordLaunch(ReviewInfo info) { launches_.push_back(info); }

 private:
  std::vector<ReviewInfo> launches_;
  int32_t lastId_ = 0;
};

}  // namespace Engine::Ports
