#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/async/Task.hpp"
#include "support/EnumTraits.hpp"

namespace Engine::Ports {

enum class ReviewErrorCode : int32_t {
  NoError = 0,
  StoreNotFound = 1,
  InvalidRequest = 2,
  ErrorRequestingFlow = 3,
  ErrorLaunchingFlow = 4
};

// The store's ticket for one review flow, from a successful request.
struct ReviewInfo {
  int32_t id = 0;
};

// The end of a review-flow request: the info on success, else the error.
struct ReviewFlowRequest {
  ReviewErrorCode error = ReviewErrorCode::NoError;
  std::optional<ReviewInfo> info;
};

// The store's in-app review. Both operations complete at a later frame begin.
class IStoreReview {
 public:
  virtual ~IStoreReview() = default;
  virtual Task<ReviewFlowRequest> RequestReviewFlow() = 0;
  // Shows the review flow of the info; NoError once it is over (the store does not say whether the
  // user reviewed).
  virtual Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo info) = 0;
};

}  // namespace Engine::Ports

template <>
struct Support::EnumTraits<Engine::Ports::ReviewErrorCode> {
  using C = Engine::Ports::ReviewErrorCode;
  static constexpr std::string_view fullName = "Engine.Ports.ReviewErrorCode";
  static constexpr std::array<std::pair<C, std::string_view>, 5> members{
      {{C::NoError, "NoError"},
       {C::StoreNotFound, "StoreNotFound"},
       {C::InvalidRequest, "InvalidRequest"},
       {C::ErrorRequestingFlow, "ErrorRequestingFlow"},
       {C::ErrorLaunchingFlow, "ErrorLaunchingFlow"}}};
};
