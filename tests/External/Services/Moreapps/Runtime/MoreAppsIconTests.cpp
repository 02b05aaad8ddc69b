/*
 * Runs the icon against a fake server and checks when it downloads, when it shows and what a tap
 * does. The icon compares the remote version with the stored one: if they are equal the stored
 * picture is shown, otherwise the feed is posted to and the reply is stored. Tests arrange the
 * server and the stored data before MakeIcon, then step frames until the icon is shown or has had
 * time to show.
 */
#include "External/Services/Moreapps/Runtime/MoreAppsIcon.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.hpp"
#include "engine/render/Sprite.hpp"
#include "tests/External/Services/Moreapps/Runtime/MoreAppsTestSupport.hpp"

namespace MoreAppsTesting {
namespace {

class MoreAppsIconTest : public MoreAppsTest {
 protected:
  void ServeIcon(const std::string& iconBinary) {
    fake().Route("POST", Config().MoreAppsIconLink, HttpReply::Ok(nlohmann::json{{"IconBinary", iconBinary}}.dump()));
  }
  // What an earlier run stored for the icon's version.
  void StoreIcon(const std::string& version) {
    // Version, reply and picture are written together, as a finished download would leave them. A
    // failed ASSERT returns from this helper only, so the calling test runs on, already marked as
    // failed.
    Engine::Preferences::SetString("MoreAppsIconInfoVersion", version);
    Engine::Preferences::SetString("MoreAppsIconInfo", R"({"IconBinary":"stored"})");
    const std::string png = Png(10, 10);
    ASSERT_TRUE(Engine::Files::CreateDirectory(dataFolder().string() + "/MoreAppsIconInfo/" + version));
    ASSERT_TRUE(Engine::Files::WriteAllBytes(IconFile(version), std::vector<uint8_t>(png.begin(), png.end())));
  }
  std::string IconFile(const std::string& version) const {
    return dataFolder().string() + "/MoreAppsIconInfo/" + version + "/Icon.png";
  }
  // This is also true before the icon has started, because IconShown needs the permission entry to
  // exist.
  bool Hidden() { return !IconShown(); }
  // Waits in two stages: first the "Creator" permission goes, then the sprite takes raycasts
  // again, which marks the end of the slide. A tap sent between the two could miss the icon.
  void WaitUntilShown() {
    StepUntil([this] { return !Hidden(); }, 50, "the icon to show");
    StepUntil([this] { return icon->m_Sprite->raycastTarget(); }, 400, "the icon's slide in");
  }
};

TEST_F(MoreAppsIconTest, TheIconShowsAtNativeSizeTwoFramesAfterItsDownload) {
  ServeVersion("3");
  ServeIcon(Base64(Png(48, 40)));
  MakeIcon();
  Step();
  EXPECT_TRUE(elements_->m_Permissions["MoreAppsIcon"].Contains("Creator"));
  EXPECT_FALSE(elements_->GetVisualState("MoreAppsIcon"));
  StepUntil([] { return MoreAppsIconBase::GetCachedVersion() == "3"; }, 50, "the icon to be stored");
  // The frame in which the version appears in storage is the zero point. Two frames later the icon
  // must still be hidden, and when it shows more than two must have passed.
  const int32_t stored = Engine::Time::frameCount();
  EXPECT_TRUE(Engine::Files::Exists(IconFile("3")));
  EXPECT_EQ(1u, Requests("POST").size());
  StepFrames(2);
  EXPECT_TRUE(Hidden()) << "not before two frames have passed";
  WaitUntilShown();
  EXPECT_GT(Engine::Time::frameCount() - stored, 2);
  ASSERT_NE(nullptr, icon->m_Sprite->sprite());
  // The expected values follow from the served 48 by 40 picture: half of each side is 24 and 20.
  EXPECT_EQ(Engine::Vector2(24, 20), icon->m_Sprite->sprite()->pivot()) << "pivot at the centre";
  EXPECT_EQ(Engine::Vector2(48, 40), icon->m_Sprite->rectTransform()->sizeDelta()) << "the native size";
}

TEST_F(MoreAppsIconTest, TheStoredVersionShowsWithoutAPost) {
  StoreIcon("3");
  ServeVersion("3");
  MakeIcon();
  WaitUntilShown();
  EXPECT_TRUE(Requests("POST").empty());
}

TEST_F(MoreAppsIconTest, AReplyWithoutAnIconStoresNothingAndTheIconStaysHidden) {
  ServeVersion("3");
  ServeIcon("");
  MakeIcon();
  StepFrames(20);
  // The one post shows that the feed was really asked, so nothing is stored because of the reply
  // and not because the request was never sent.
  EXPECT_EQ(1u, Requests("POST").size());
  EXPECT_TRUE(Hidden());
  EXPECT_EQ("", MoreAppsIconBase::GetCachedVersion());
  EXPECT_TRUE(Engine::Preferences::GetString("MoreAppsIconInfo", "").empty());
  EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Warning, "MoreAppsIcon: the reply has no IconBinary"));
}

// A failed version request leaves "-" as the remote version. It is compared like any other, so an
// icon stored under "-" matches and shows without a post.
TEST_F(MoreAppsIconTest, AFailedVersionRequestUsesTheVersionDash) {
  StoreIcon("-");
  fake().Get(Config().MoreAppsVersionUrl, HttpReply::Status(503));
  MakeIcon();
  WaitUntilShown();
  EXPECT_TRUE(Requests("POST").empty());
  EXPECT_EQ("-", icon->m_RemoteVersion);
}

// The remote version falls back to "-" while "3" is stored. They differ, so the feed is asked, and
// the stored icon is not shown in the meantime.
TEST_F(MoreAppsIconTest, AFailedVersionWithNothingStoredUnderTheDashAsksTheFeedAndStaysHidden) {
  StoreIcon("3");
  fake().Get(Config().MoreAppsVersionUrl, HttpReply::Status(503));
  fake().Route("POST", Config().MoreAppsIconLink, HttpReply::Never());
  MakeIcon();
  StepFrames(20);
  EXPECT_EQ(1u, Requests("POST").size());
  EXPECT_TRUE(Hidden());
}

TEST_F(MoreAppsIconTest, ATapClicksSendsMA_OpenAndOpensThePage) {
  StoreIcon("3");
  ServeVersion("3");
  MakePage();
  MakeIcon();
  WaitUntilShown();
  ClickUi(icon->m_Sprite->gameObject());
  EXPECT_TRUE(Played("Click"));
  EXPECT_EQ(std::vector<std::string>{"MA_Open"}, Events());
  EXPECT_TRUE(page->IsOpened());
  EXPECT_FALSE(gate->isVisibleRx()->value()) << "the icon itself is not gated";

  // With the page destroyed at once, the same call has no target and must log an error instead of
  // opening anything.
  Engine::Object::DestroyImmediate(page->gameObject());
  ExpectConsoleError("MoreAppsIcon: there is no more-apps page to open");
  icon->OpenStore();
}

}  // namespace
}  // namespace MoreAppsTesting
