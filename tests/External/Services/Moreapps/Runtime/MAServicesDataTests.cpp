/*
 * Checks that the more-apps record is parsed strictly, that a failure gives null and a console
 * error, and that a success is kept for later calls. A failure is not kept, so a resource added
 * afterwards is read by the next call.
 */
#include "External/Services/Moreapps/Runtime/MAServicesData.hpp"

#include <gtest/gtest.h>

#include "engine/scenes/Content.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

using MAServicesDataTest = Engine::Testing::WorldTest;

TEST_F(MAServicesDataTest, AMissingOrMalformedResourceGivesNullWithAnErrorAndALaterCallTriesAgain) {
  ExpectConsoleError(
      "Exception while parsing MoreAppsData config: System.InvalidOperationException: Resource not found: "
      "MoreAppsData.");
  EXPECT_EQ(nullptr, MAServicesData::GetData());

  Engine::Content::current().AddFile("Resources/MoreAppsData.json", R"({"MoreAppsLink":"https://a.test","Unknown":1})");
  ExpectConsoleError("Exception while parsing MoreAppsData config: ");
  EXPECT_EQ(nullptr, MAServicesData::GetData()) << "a member the record lacks";
}

TEST_F(MAServicesDataTest, TheRecordIsParsedOnceStrictly) {
  Engine::Content::current().AddFile(
      "Resources/MoreAppsData.json",
      R"({"MoreAppsIconLink":"i","MoreAppsVersionUrl":"v","MoreAppsLink":"l","MoreAppsName":"n"})");
  const MaServicesDataJson* data = MAServicesData::GetData();
  ASSERT_NE(nullptr, data);
  EXPECT_EQ("i", data->MoreAppsIconLink);
  EXPECT_EQ("v", data->MoreAppsVersionUrl);
  EXPECT_EQ("l", data->MoreAppsLink);
  EXPECT_EQ("n", data->MoreAppsName);
  // Compares addresses, not contents: the second call must hand back the record already parsed.
  EXPECT_EQ(data, MAServicesData::GetData());
}

}  // namespace
