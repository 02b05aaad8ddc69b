#include "External/Services/Moreapps/Runtime/MoreApps.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "External/Services/Localizedtext/Runtime/LocalizedText.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/http/Request.hpp"
#include "engine/render/Sprite.hpp"
#include "support/Delegate.hpp"
#include "tests/External/Services/Moreapps/Runtime/MoreAppsTestSupport.hpp"

namespace MoreAppsTesting {
namespace {

class MoreAppsPageTest : public MoreAppsTest {
 protected:
  void SetUp() override {
    MoreAppsTest::SetUp();
    Log::infoEvent().Add(Support::Delegate<void(const std::string&)>([this](const std::string& line) {
      if (line.starts_with("More Apps") || line.starts_with("MoreApps")) infoLines.push_back(line);
    }));
  }
  std::string Label(const Engine::Handle<Engine::Text>& text) const { return text ? text->text() : "?"; }

  std::vector<std::string> infoLines;
};

TEST_F(MoreAppsPageTest, TheStoredVersionIsSetUpFromItsFolderWithoutAPost) {
  const nlohmann::json reply = AppsReply({"Farm", "School"});
  StoreVersion("12", reply);
  ServeVersion("12");
  MakePage();
  WaitForTheApps();
  EXPECT_TRUE(Requests("POST").empty());
  ASSERT_EQ(1u, Requests("GET").size()) << "the version only";
  EXPECT_EQ(config.MoreAppsVersionUrl, Requests("GET")[0]->url);
  EXPECT_EQ(std::vector<std::string>{"More Apps: remote version - 12, cached version - 12, useLocal=True"}, infoLines);
  EXPECT_EQ((std::vector<std::string>{"Farm", "School"}), Rows());
  EXPECT_EQ("Featured", Label(page->m_MainBanner->m_AppName));
  ASSERT_NE(nullptr, page->m_MainBanner->m_FeaturedImage->sprite());
  EXPECT_EQ(8, page->m_MainBanner->m_FeaturedImage->sprite()->rect().width());
  EXPECT_EQ(Engine::Vector2(4, 4), page->m_MainBanner->m_FeaturedImage->sprite()->pivot()) << "pivot at the centre";
  EXPECT_EQ("School", Label(Row("School")->m_AppName));
  EXPECT_NE(nullptr, Row("School")->m_Icon->sprite());
  EXPECT_TRUE(Row("School")->gameObject()->activeSelf());
  EXPECT_FALSE(page->m_BannerReference->activeSelf()) << "the template row stays as it was";
}

TEST_F(MoreAppsPageTest, ANewVersionIsPostedOnceAndStoredOnlyAfterEveryPictureIsWritten) {
  StoreVersion("12", AppsReply({"Old"}));
  nlohmann::json reply = AppsReply({"Farm", "School", "Town"});
  ServeVersion("13");
  ServeReply(reply);
  ServePictures(reply);
  fake().Get("https://pictures.test/Town.png", HttpReply::Ok(Png(8, 8), 30));
  MakePage();
  StepUntil([this] { return Requests("GET").size() == 6; }, 50, "the picture downloads");
  StepFrames(10);
  EXPECT_FALSE(Engine::Files::DirectoryExists(Folder("13"))) << "the pictures are written together";
  EXPECT_EQ("12", MoreAppsBase::GetCachedVersion()) << "not before the last picture";
  WaitForTheApps();
  EXPECT_EQ("13", MoreAppsBase::GetCachedVersion());
  EXPECT_EQ("13", std::get<std::string>(Engine::Preferences::savedSnapshot().at("MoreAppsVersion"))) << "saved at once";
  for (const char* name : {"Main", "MainIcon", "Farm", "School", "Town"})
    EXPECT_TRUE(Engine::Files::Exists(Folder("13") + name + ".png")) << name;
  EXPECT_TRUE(Engine::Files::Exists(Folder("12") + "Old.png")) << "older folders stay";
  EXPECT_EQ((std::vector<std::string>{"Farm", "School", "Town"}), Rows());

  ASSERT_EQ(1u, Requests("POST").size());
  EXPECT_EQ(config.MoreAppsLink, Requests("POST")[0]->url);
  EXPECT_EQ(Engine::Http::EncodeForm({{"text", R"({"AppName":")" + config.MoreAppsName + R"(","OS":"Android"})"}}),
            Requests("POST")[0]->body);
  EXPECT_EQ("More Apps: remote version - 13, cached version - 12, useLocal=False", infoLines.at(0));
}

TEST_F(MoreAppsPageTest, InlinePicturesNeedNoDownloadAndAreStoredAtTheNextFixedStep) {
  nlohmann::json reply = AppsReply({"Farm"});
  const std::string main = Png(32, 16);
  reply["MainBannerImageBinary"] = Base64(main);
  reply["MainBannerIconBinary"] = Base64(Png(4, 4));
  reply["AppList"][0]["IconBinary"] = Base64(Png(2, 2));
  ServeVersion("7");
  ServeReply(reply);
  MakePage();
  StepUntil([this] { return !Requests("POST").empty(); }, 50, "the post");
  StepUntil([this] { return Engine::Files::Exists(Folder("7") + "Main.png"); }, 50, "the inline pictures");
  EXPECT_EQ("", MoreAppsBase::GetCachedVersion());
  Step();
  EXPECT_EQ("7", MoreAppsBase::GetCachedVersion()) << "at the next fixed step";
  EXPECT_EQ(std::vector<uint8_t>(main.begin(), main.end()), Engine::Files::ReadAllBytes(Folder("7") + "Main.png"));
  EXPECT_EQ(1u, Requests("GET").size()) << "the version only";
  WaitForTheApps();
  EXPECT_EQ(std::vector<std::string>{"Farm"}, Rows());
}

TEST_F(MoreAppsPageTest, APictureFailingFiveTimesOrAReplyWithoutAppListStoresNothing) {
  StoreVersion("12", AppsReply({"Old"}));
  const std::string stored = Engine::Preferences::GetString("MoreAppsInfo", "");
  nlohmann::json reply = AppsReply({"Farm", "Gone"});
  ServeVersion("13");
  ServeReply(reply);
  ServePictures(reply);
  fake().Get("https://pictures.test/Gone.png", HttpReply::Status(404));
  ExpectConsoleError("Textures download has errors MoreApps(Clone) (MoreApps)");
  MakePage();
  StepSeconds(16);
  int32_t attempts = 0;
  for (const auto* request : Requests("GET")) attempts += request->url == "https://pictures.test/Gone.png" ? 1 : 0;
  EXPECT_EQ(5, attempts);
  EXPECT_EQ("12", MoreAppsBase::GetCachedVersion());
  EXPECT_EQ(stored, Engine::Preferences::GetString("MoreAppsInfo", ""));
  EXPECT_FALSE(page->m_AppsLoaded);
}

TEST_F(MoreAppsPageTest, AReplyWithoutAppListStoresNothing) {
  StoreVersion("12", AppsReply({"Old"}));
  nlohmann::json reply = AppsReply({});
  reply.erase("AppList");
  ServeVersion("13");
  ServeReply(reply);
  ExpectConsoleError("MoreApps: the reply has no AppList; nothing is stored");
  MakePage();
  StepFrames(10);
  EXPECT_EQ("12", MoreAppsBase::GetCachedVersion());
  EXPECT_EQ(1u, Requests("GET").size()) << "no picture is asked for";
  EXPECT_FALSE(Engine::Files::DirectoryExists(Folder("13")));
}

TEST_F(MoreAppsPageTest, SetupFillsNothingWhileAPictureOfTheStoredVersionIsMissing) {
  for (const char* missing : {"Main", "MainIcon", "School"}) {
    std::filesystem::remove_all(dataFolder() / "MoreApps");
    StoreVersion("12", AppsReply({"Farm", "School"}));
    ASSERT_TRUE(Engine::Files::Delete(Folder("12") + missing + ".png"));
    ServeVersion("12");
    MakePage();
    StepFrames(10);
    EXPECT_FALSE(page->m_AppsLoaded) << missing;
    EXPECT_TRUE(Rows().empty()) << missing;
    EXPECT_EQ("", Label(page->m_MainBanner->m_AppName)) << missing;
    Engine::Object::DestroyImmediate(page->gameObject());
  }
}

TEST_F(MoreAppsPageTest, AFailedVersionRequestSetsThePageUpFromTheStoredVersionsFolder) {
  StoreVersion("12", AppsReply({"Farm"}));
  fake().Get(config.MoreAppsVersionUrl, HttpReply::Status(500));
  MakePage();
  WaitForTheApps();
  EXPECT_EQ(std::vector<std::string>{"More Apps: using local config because, request failed."}, infoLines);
  EXPECT_EQ(std::vector<std::string>{"Farm"}, Rows());
  EXPECT_TRUE(Requests("POST").empty());
}

TEST_F(MoreAppsPageTest, TheVersionIsAskedOncePerRunForThePageAndTheIcon) {
  StoreVersion("12", AppsReply({"Farm"}));
  ServeVersion("12");
  MakeIcon();
  MakePage();
  StepFrames(5);
  page->PreOpenInit();
  StepFrames(5);
  int32_t versionGets = 0;
  for (const auto* request : Requests("GET")) versionGets += request->url == config.MoreAppsVersionUrl ? 1 : 0;
  EXPECT_EQ(1, versionGets);
}

}  // namespace
}  // namespace MoreAppsTesting
