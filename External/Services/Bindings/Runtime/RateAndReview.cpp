/*
 * Builds the binding in a function-local static, so even concurrent first calls create one object,
 * which later calls share.
 */
#include "External/Services/Bindings/Runtime/RateAndReview.hpp"

#include "External/Services/Bindings/Runtime/RateAndReviewOp.hpp"

namespace Quillon::Services::Bindings::RateAndReview {

const std::shared_ptr<IRateAndReview>& instance() {
  static const std::shared_ptr<IRateAndReview> binding = std::make_shared<RateAndReviewOp>();
  return binding;
}

}  // namespace Quillon::Services::Bindings::RateAndReview
