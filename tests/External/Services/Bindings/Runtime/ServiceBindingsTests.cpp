#include <gtest/gtest.h>

#include <memory>

#include "External/Services/Bindings/Runtime/AppUpdateNoOp.hpp"
#include "External/Services/Bindings/Runtime/IGameActionsRunner.hpp"
#include "External/Services/Bindings/Runtime/LinksLibrary.hpp"
#include "External/Services/Bindings/Runtime/RateAndReview.hpp"
#include "External/Services/Bindings/Runtime/RateAndReviewOp.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

using ServiceBindingsTest = Engine::Testing::WorldTest;

TEST_F(ServiceBindingsTest, KnownLinksAreFoundAndAnUnknownIdIsLoggedAsNone) {
  auto support = InternetLinks::LinksLibrary::GetLinkFromLinkId("contact_support");
  ASSERT_TRUE(support.isSome());
  // Two ids may lead to the same link, so a link cannot be traced back to one id.
  EXPECT_EQ(support, InternetLinks::LinksLibrary::GetLinkFromLinkId("contact_privacy"));
  EXPECT_TRUE(InternetLinks::LinksLibrary::GetLinkFromLinkId("tamo_website").isSome());

  ExpectConsoleError("Website was not found for linkId \"x\". Need to add this link to LinksLibrary.");
  EXPECT_FALSE(InternetLinks::LinksLibrary::GetLinkFromLinkId("x").isSome());
}

TEST_F(ServiceBindingsTest, RateAndReviewIsOneForwardingBinding) {
  auto& first = Quillon::Services::Bindings::RateAndReview::instance();
  EXPECT_EQ(first, Quillon::Services::Bindings::RateAndReview::instance());
  // The cast shows which class stands behind the shared binding; it would give null for another
  // implementation.
  EXPECT_NE(dynamic_cast<Quillon::Services::Bindings::RateAndReviewOp*>(first.get()), nullptr);
  first->TryReview(false);  // no scheduler yet: nothing happens
}

TEST_F(ServiceBindingsTest, TheNoOpAppUpdateOffersNothingAtOnce) {
  auto offer = Quillon::Services::Bindings::AppUpdateNoOp().versionUpdateActionOpt().value();
  // The outer Option is filled because the answer is ready at once, and the inner one is empty
  // because there is no update to offer.
  ASSERT_TRUE(offer.isSome());
  EXPECT_FALSE(offer.unsafeGet().isSome());
}

TEST_F(ServiceBindingsTest, TheNoOpGameActionsRunnerReportsItsUse) {
  // The expected text is the start of a longer message. The runner logs that it was used and
  // returns normally, so a caller gets no exception.
  ExpectConsoleError("Trying to run post shop item acquire data `IGameAction` but no runner is set! Make sure");
  Quillon::Services::Bindings::IGameActionsRunner::NoOp().RunPostShopItemAcquireData(
      std::make_shared<Quillon::Services::Bindings::IGameAction>());
}

}  // namespace
