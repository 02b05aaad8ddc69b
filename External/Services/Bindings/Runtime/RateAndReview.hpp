#pragma once
#include <memory>

#include "External/Services/Bindings/Runtime/IRateAndReview.hpp"

namespace Quillon::Services::Bindings::RateAndReview {

// The app's rate-and-review binding: one RateAndReviewOp, made on first read and kept.
const std::shared_ptr<IRateAndReview>& instance();

}  // namespace Quillon::Services::Bindings::RateAndReview
