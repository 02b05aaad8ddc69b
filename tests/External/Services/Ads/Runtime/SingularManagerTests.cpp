/*
 * Checks that creating the Singular reporter starts the SDK with limited data sharing, and that a
 * revenue report reaches the SDK port.
 */
#include <gtest/gtest.h>

#include <memory>

#include "External/Services/Ads/Runtime/SingularManager.hpp"
#include "engine/ports/FakeInstallAttribution.hpp"
#include "engine/ports/FakePorts.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

using SingularManagerTest = Engine::Testing::WorldTest;

TEST_F(SingularManagerTest, StartsTheSdkWithLimitedSharingAndForwardsRevenue) {
  auto reporter = std::make_shared<Quillon::Services::Ads::SingularManager>();
  auto& sdk = *ports().installAttribution;
  EXPECT_TRUE(sdk.initialized());
  EXPECT_TRUE(sdk.limitedDataSharing());
  ASSERT_TRUE(reporter->sdkObject());
  EXPECT_EQ(reporter->sdkObject()->name(), "SingularSDKObject");

  reporter->ReportAdRevenue("LevelPlay", "house", "USD", 0.25);
  ASSERT_EQ(sdk.revenues().size(), 1u);
  // The fields are in another order than the call's arguments: "house", passed second, is the last
  // field here.
  EXPECT_EQ(sdk.revenues()[0], (Engine::Ports::AdRevenue{"LevelPlay", "USD", 0.25, "house"}));
}

}  // namespace
