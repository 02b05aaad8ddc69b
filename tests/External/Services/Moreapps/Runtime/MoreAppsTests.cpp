/*
 * Runs the more-apps page against a fake server, from the version request to the links its buttons
 * open. The page compares the remote version with the stored one and then either fills itself from
 * the stored reply and pictures, or posts for a new reply, fetches its pictures and stores
 * everything before it fills. Tests arrange the server and the storage first, since the page
 * starts on the next frame after MakePage. Later tests cover opening and closing, the gate before
 * links, the layout, and bad input from the server or the storage.
 */
#include "External/Services/Moreapps/Runtime/MoreApps.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "External/Services/Localizedtext/Runtime/LocalizedText.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/http/Request.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scenes/Content.hpp"
#include "support/Delegate.hpp"
#include "tests/External/Services/Moreapps/Runtime/MoreAppsTestSupport.hpp"

namespace MoreAppsTesting {
namespace {

// Collects the page's own info lines in order, so a test can compare the whole list and notice an
// extra or missing line.
class MoreAppsPageTest : public MoreAppsTest {
 protected:
  void SetUp() override {
    MoreAppsTest::SetUp();
    Log::infoEvent().Add(Support::Delegate<void(const std::string&)>([this](const std::string& line) {
      if (line.starts_with("More Apps") || line.starts_with("MoreApps")) infoLines.push_back(line);
    }));
  }
  // An unset label gives "?", so it can't be mistaken for a label that is there but empty.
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
  EXPECT_EQ(Config().MoreAppsVersionUrl, Requests("GET")[0]->url);
  EXPECT_EQ(std::vector<std::string>{"More Apps: remote version - 12, cached version - 12, useLocal=True"}, infoLines);
  EXPECT_EQ((std::vector<std::string>{"Farm", "School"}), Rows());
  EXPECT_EQ("Featured", Label(page->m_MainBanner->m_AppName));
  ASSERT_NE(nullptr, page->m_MainBanner->m_FeaturedImage->sprite());
  // StoreVersion writes 8 by 8 pictures while ServePictures would send a main image 64 wide, so a
  // width of 8 shows that the sprite came from the stored folder.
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
  // This replaces the answer ServePictures gave for Town, so it has to come after it. Town takes
  // 30 frames while the other pictures take one.
  fake().Get("https://pictures.test/Town.png", HttpReply::Ok(Png(8, 8), 30));
  MakePage();
  // Six requests are the version, the two banner pictures and the three app icons.
  StepUntil([this] { return Requests("GET").size() == 6; }, 50, "the picture downloads");
  // Ten frames are enough for the fast pictures but not for Town, so the page is caught with one
  // picture still open. Nothing may be on disk or stored at this point.
  StepFrames(10);
  EXPECT_FALSE(Engine::Files::DirectoryExists(Folder("13"))) << "the pictures are written together";
  EXPECT_EQ("12", MoreAppsBase::GetCachedVersion()) << "not before the last picture";
  WaitForTheApps();
  EXPECT_EQ("13", MoreAppsBase::GetCachedVersion());
  // The saved snapshot is checked besides the live value, because a version that is set but not
  // saved would be lost with the run.
  EXPECT_EQ("13", std::get<std::string>(Engine::Preferences::savedSnapshot().at("MoreAppsVersion"))) << "saved at once";
  for (const char* name : {"Main", "MainIcon", "Farm", "School", "Town"})
    EXPECT_TRUE(Engine::Files::Exists(Folder("13") + name + ".png")) << name;
  EXPECT_TRUE(Engine::Files::Exists(Folder("12") + "Old.png")) << "older folders stay";
  EXPECT_EQ((std::vector<std::string>{"Farm", "School", "Town"}), Rows());

  ASSERT_EQ(1u, Requests("POST").size());
  EXPECT_EQ(Config().MoreAppsLink, Requests("POST")[0]->url);
  EXPECT_EQ(Engine::Http::EncodeForm({{"text", R"({"AppName":")" + Config().MoreAppsName + R"(","OS":"Android"})"}}),
            Requests("POST")[0]->body);
  EXPECT_EQ("More Apps: remote version - 13, cached version - 12, useLocal=False", infoLines.at(0));
}

TEST_F(MoreAppsPageTest, InlinePicturesNeedNoDownloadAndAreStoredAtTheNextFixedStep) {
  nlohmann::json reply = AppsReply({"Farm"});
  const std::string main = Png(32, 16);
  // All three pictures are given inline, so none of the picture addresses in the reply may be
  // asked for.
  reply["MainBannerImageBinary"] = Base64(main);
  reply["MainBannerIconBinary"] = Base64(Png(4, 4));
  reply["AppList"][0]["IconBinary"] = Base64(Png(2, 2));
  ServeVersion("7");
  ServeReply(reply);
  MakePage();
  StepUntil([this] { return !Requests("POST").empty(); }, 50, "the post");
  StepUntil([this] { return Engine::Files::Exists(Folder("7") + "Main.png"); }, 50, "the inline pictures");
  // The files are already written here but the version is not yet stored. The version comes last,
  // so a stored version implies that its pictures were written.
  EXPECT_EQ("", MoreAppsBase::GetCachedVersion());
  Step();
  EXPECT_EQ("7", MoreAppsBase::GetCachedVersion()) << "at the next fixed step";
  // The file must equal the sent bytes exactly: the picture is written as received and not encoded
  // again.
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
  // Set after ServePictures, so that this one icon fails while the other pictures arrive. One
  // failing picture is enough to drop the whole update.
  fake().Get("https://pictures.test/Gone.png", HttpReply::Status(404));
  ExpectConsoleError("Textures download has errors MoreApps(Clone) (MoreApps)");
  MakePage();
  // The time has to cover all the retries with their pauses. A shorter run could end before the
  // fifth attempt and the error that follows it.
  StepSeconds(16);
  int32_t attempts = 0;
  // Counted by address, because the list of GET requests also holds the version and the other
  // pictures.
  for (const auto* request : Requests("GET")) attempts += request->url == "https://pictures.test/Gone.png" ? 1 : 0;
  EXPECT_EQ(5, attempts);
  EXPECT_EQ("12", MoreAppsBase::GetCachedVersion());
  EXPECT_EQ(stored, Engine::Preferences::GetString("MoreAppsInfo", ""));
  EXPECT_FALSE(page->m_AppsLoaded);
}

TEST_F(MoreAppsPageTest, AReplyWithoutAppListStoresNothing) {
  StoreVersion("12", AppsReply({"Old"}));
  nlohmann::json reply = AppsReply({});
  // The key is removed, not left as an empty list, since the test is about a reply in which it is
  // missing.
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
    // Each round starts with a fresh folder, so exactly one picture is missing. A banner picture
    // counts as much as an app icon.
    std::filesystem::remove_all(dataFolder() / "MoreApps");
    StoreVersion("12", AppsReply({"Farm", "School"}));
    ASSERT_TRUE(Engine::Files::Delete(Folder("12") + missing + ".png"));
    ServeVersion("12");
    MakePage();
    StepFrames(10);
    EXPECT_FALSE(page->m_AppsLoaded) << missing;
    EXPECT_TRUE(Rows().empty()) << missing;
    // The label is checked as well as the rows, because a page filled halfway would show a banner
    // without its apps.
    EXPECT_EQ("", Label(page->m_MainBanner->m_AppName)) << missing;
    // The page is destroyed at once, so that the next round has only its own page in the world.
    Engine::Object::DestroyImmediate(page->gameObject());
  }
}

// When the version request fails there is nothing to compare, so the page takes the stored version
// as it is and posts nothing.
TEST_F(MoreAppsPageTest, AFailedVersionRequestSetsThePageUpFromTheStoredVersionsFolder) {
  StoreVersion("12", AppsReply({"Farm"}));
  fake().Get(Config().MoreAppsVersionUrl, HttpReply::Status(500));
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
  // A further initialisation, as well as the icon's, must reuse the version already received
  // instead of sending a second request.
  page->PreOpenInit();
  StepFrames(5);
  int32_t versionGets = 0;
  for (const auto* request : Requests("GET")) versionGets += request->url == Config().MoreAppsVersionUrl ? 1 : 0;
  EXPECT_EQ(1, versionGets);
}

// A page set up from the stored version "12", open on the screen.
class MoreAppsOpenPageTest : public MoreAppsPageTest {
 protected:
  void SetUp() override {
    MoreAppsPageTest::SetUp();
    nlohmann::json reply = AppsReply({"Farm", "School", "Town"});
    // School loses its video before the reply is stored, which gives the tests one row without a
    // video button beside rows that have one.
    reply["AppList"][1]["VideoUrl"] = "";
    StoreVersion("12", reply);
    ServeVersion("12");
    MakePage();
    WaitForTheApps();
    OpenThePage();
    // Clears the lines logged while the page was set up and opened, so tests compare only what
    // they cause themselves.
    infoLines.clear();
  }
  // Scrolls the list until the part is in the middle of the page's view.
  Engine::GameObject* Shown(Engine::Component* part) {
    Engine::Vector2 position = page->m_ScrollContent->anchoredPosition();
    // Adds the height by which the part lies below the scroll view's position: a part 300 lower
    // raises the content by 300. A world distance is added to an anchored position here, so both
    // need the same scale.
    position.y += page->m_Dialog->Find("Scroll")->position().y - part->transform()->position().y;
    page->m_ScrollContent->set_anchoredPosition(position);
    Step();
    return part->gameObject();
  }
};

TEST_F(MoreAppsOpenPageTest, AGatedClickSendsItsEventAndOpensItsLinkAndAFailedGateNothing) {
  // Tries both ways not to pass the gate, first going back without an answer and then giving a
  // wrong one. The event and the link must both wait for the right answer, so both logs are still
  // empty afterwards.
  ClickUi(Shown(Row("Farm")->m_Open.get()));
  EXPECT_TRUE(gate->isVisibleRx()->value());
  PressBack();
  EXPECT_FALSE(gate->isVisibleRx()->value());
  ClickUi(Shown(Row("Farm")->m_Icon.get()));
  Type(WrongAnswer());
  PressBack();
  StepFrames(5);
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(openedURLs().values().empty());
  EXPECT_TRUE(page->IsOpened()) << "the back key closed the gate, not the page";

  ClickUi(Shown(Row("Town")->m_Icon.get()));
  Type(Answer());
  EXPECT_EQ(std::vector<std::string>{"MA_Click_Town"}, Events());
  EXPECT_EQ(std::vector<std::string>{"https://store.test/Town"}, openedURLs().values());

  // The video button has its own event name, and its link is built from the video id "video_Farm".
  // The main banner goes through the same gate and the same kind of event as a row.
  ClickUi(Shown(Row("Farm")->m_WatchVideo.get()));
  Type(Answer());
  ClickUi(Shown(page->m_MainBanner->m_Open.get()));
  Type(Answer());
  EXPECT_EQ((std::vector<std::string>{"MA_Click_Town", "MA_Watch_Farm", "MA_Click_Featured"}), Events());
  EXPECT_EQ((std::vector<std::string>{"https://store.test/Town", "https://www.youtube.com/watch?v=video_Farm",
                                      "https://store.test/Featured"}),
            openedURLs().values());
}

TEST_F(MoreAppsOpenPageTest, AnEmptyVideoIdHidesTheRowsVideoButton) {
  EXPECT_FALSE(Row("School")->m_WatchVideo->gameObject()->activeSelf());
  EXPECT_TRUE(Row("Farm")->m_WatchVideo->gameObject()->activeSelf());
  // The button is not only hidden but has no listener either, so showing it by mistake would still
  // open nothing.
  EXPECT_EQ(0, Row("School")->m_WatchVideo->onClick().listenerCount());
}

TEST_F(MoreAppsOpenPageTest, TheFooterRatesAndOpensTheWebSiteBehindTheGate) {
  ClickUi(Shown(page->m_RateButton.get()));
  Type(Answer());
  ClickUi(Shown(page->m_WebsiteButton.get()));
  Type(Answer());
  EXPECT_EQ((std::vector<std::string>{"MoreApps RateApp", "MoreApps OpenWebsite"}), infoLines);
  ASSERT_EQ(2u, openedURLs().values().size());
  // The rate link comes from the reply and can be compared in full. The web site's address is not
  // part of the reply, so only its start is checked.
  EXPECT_EQ("market://details?id=play.house", openedURLs().values()[0]);
  EXPECT_TRUE(openedURLs().values()[1].starts_with("http")) << openedURLs().values()[1];
  EXPECT_TRUE(Events().empty());
}

TEST_F(MoreAppsOpenPageTest, ThreeRowsEndingAt900GiveAListOf1105WithTheFooterAndScrollBelow) {
  EXPECT_EQ(-900, dynamic_cast<Engine::RectTransform*>(page->m_BannerParent->GetChild(2))->anchoredPosition().y);
  // The height is the last row's distance plus 165 and 40: 900 + 165 + 40 = 1105.
  EXPECT_EQ(1105, page->m_BannerParent->sizeDelta().y);
  // The list's own position is read from the page, so the checks hold wherever the list starts.
  // With the list at -500, for example, the footer would lie at -1605 and the scroll content would
  // be 1105 + 500 + 540 = 2145 high.
  const float listY = page->m_BannerParent->anchoredPosition().y;
  EXPECT_EQ(Engine::Vector2(0, listY - 1105), page->m_Footer->anchoredPosition());
  EXPECT_EQ(1105 - listY + 540, page->m_ScrollContent->sizeDelta().y);
  EXPECT_FALSE(page->m_Preloader->activeSelf());
}

TEST_F(MoreAppsOpenPageTest, WhileOpenTheDocksAreHiddenAndTheBackKeyClosesWithoutAClick) {
  EXPECT_TRUE(page->IsOpened());
  EXPECT_FALSE(DockVisible());
  // The page hides the dock by adding its name to the dock's permissions, and closing has to take
  // it out again or the dock would stay hidden.
  EXPECT_TRUE(elements_->m_Permissions["Dock"].Contains("MoreApps"));
  ASSERT_EQ(1u, backManager->m_Entities.size());
  // Drops the sounds played so far, so that the check for "Click" at the end covers only the
  // closing.
  audioLog().Clear();
  PressBack();
  EXPECT_EQ(std::vector<std::string>{"MoreApps OnBack"}, infoLines);
  // Closing takes effect in two steps: the state and the dock change at once, while the dialog
  // stays active until it has slid out by its own width.
  EXPECT_FALSE(page->IsOpened());
  EXPECT_TRUE(DockVisible());
  StepUntil([this] { return !page->m_Dialog->gameObject()->activeSelf(); }, 400, "the slide out");
  EXPECT_EQ(page->m_Dialog->rect().width(), page->m_Dialog->localPosition().x);
  EXPECT_TRUE(backManager->m_Entities.empty());
  EXPECT_FALSE(Played("Click"));
}

TEST_F(MoreAppsOpenPageTest, TheBackButtonClicksAndAnOpeningClosedAtOnceEndsClosed) {
  ClickUi(page->m_Dialog->Find("Back")->gameObject());
  EXPECT_TRUE(Played("Click"));
  EXPECT_EQ(std::vector<std::string>{"MoreApps OnBack"}, infoLines);
  StepUntil([this] { return !page->m_Dialog->gameObject()->activeSelf(); }, 400, "the slide out");

  // Opens and closes without a frame in between. The slide in must not win over the later slide
  // out, and the back entry and the dock permission of the opening must both be gone at the end.
  page->OpenStore();
  page->OnBack();
  EXPECT_TRUE(page->m_Dialog->gameObject()->activeSelf()) << "until the slide ends";
  StepUntil([this] { return !page->m_Dialog->gameObject()->activeSelf(); }, 400, "the slide out");
  EXPECT_TRUE(backManager->m_Entities.empty());
  EXPECT_TRUE(DockVisible());
  EXPECT_FALSE(elements_->m_Permissions["Dock"].Contains("MoreApps"));
}

TEST_F(MoreAppsPageTest, RowsArrivingAfterTheFirstOpeningAreLaidOutThen) {
  nlohmann::json reply = AppsReply({"Farm", "School"});
  ServeVersion("5");
  ServeReply(reply);
  // The 200 frames have to outlast the three steps and the slide in, or the rows would already be
  // there when the page has opened.
  ServePictures(reply, 200);
  MakePage();
  StepFrames(3);
  OpenThePage();
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(page->m_Preloader->activeSelf());
  WaitForTheApps();
  // The layout is read one step after the page is filled, since the rows arrive while the page is
  // already open.
  Step();
  // Here the second and last row lies at 525, so the list is 525 + 165 + 40 = 730 high.
  EXPECT_EQ(165 + 525 + 40, page->m_BannerParent->sizeDelta().y);
  EXPECT_FALSE(page->m_Preloader->activeSelf());
}

TEST_F(MoreAppsPageTest, OpeningBeforeTheAppsShowsThePreloaderAndAsksTheFeedAgain) {
  fake().Get(Config().MoreAppsVersionUrl, HttpReply::Status(404));
  MakePage();
  StepFrames(3);
  // The data is stored only after the first attempt has found nothing, so just a second attempt
  // can fill the page.
  StoreVersion("12", AppsReply({"Farm"}));
  // Switched off by hand, so that finding it active below proves that OpenStore switched it on.
  page->m_Preloader->SetActive(false);
  page->OpenStore();
  // No frame passes between OpenStore and this check, so the third line shows that the second
  // attempt falls back to the stored data within the call itself.
  EXPECT_EQ((std::vector<std::string>{"More Apps: using local config because, request failed.", "MoreApps Open",
                                      "More Apps: using local config because, request failed."}),
            infoLines);
  EXPECT_TRUE(page->m_Preloader->activeSelf());
  WaitForTheApps();
  EXPECT_EQ(std::vector<std::string>{"Farm"}, Rows());
}

// Every file of the data folder, relative to it.
std::vector<std::string> FilesUnder(const std::filesystem::path& folder) {
  // The iterator throws if the folder does not exist. The paths use forward slashes on every
  // platform, so callers can compare them with prefixes such as "MoreApps/13/". Their order is not
  // defined.
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(std::filesystem::relative(entry.path(), folder).generic_string());
  return files;
}

TEST_F(MoreAppsPageTest, UnsafeNamesAndLinksFromTheServerAreRefusedBeforeAPathOrAButton) {
  nlohmann::json reply = AppsReply({"../x", "a b", "Safe", "Inline"});
  // This app is renamed after the reply is built and gets an inline picture, so a bad name is
  // tried on both ways to a file: by download and from the reply itself.
  reply["AppList"][3]["Name"] = "../y";
  reply["AppList"][3]["IconBinary"] = Base64(Png(2, 2));
  // "Safe" has a good name but a bad link and a bad video id. Its row must still appear, only with
  // buttons that do nothing.
  reply["AppList"][2]["ClickUrl"] = "javascript:alert(1)";
  reply["AppList"][2]["VideoUrl"] = "../../watch";
  reply["RateUrl"] = "file:///etc/passwd";
  ServeVersion("13");
  ServeReply(reply);
  ServePictures(reply);
  for (const char* error : {"the app name \"../x\" is no safe file name", "the app name \"a b\" is no safe file name",
                            "the app name \"../y\" is no safe file name", "the link of \"Safe\" is refused",
                            "the video of \"Safe\" is refused", "the rate link is refused"})
    ExpectConsoleError(error);
  MakePage();
  WaitForTheApps();
  EXPECT_EQ(std::vector<std::string>{"Safe"}, Rows());
  for (const auto* request : Requests("GET"))
    EXPECT_EQ(std::string::npos, request->url.find("x.png")) << "no download for a refused name: " << request->url;
  // Other files may lie in the data folder, so only pictures are checked. One outside the
  // version's folder would mean that a name had led out of it.
  for (const std::string& file : FilesUnder(dataFolder()))
    EXPECT_TRUE(!file.ends_with(".png") || file.starts_with("MoreApps/13/")) << file;
  MoreAppsButton* safe = Row("Safe");
  EXPECT_EQ(0, safe->m_Open->onClick().listenerCount());
  // The icon is a second button for the same link, so refusing the link has to leave both without
  // a listener.
  EXPECT_EQ(0, safe->m_Icon->GetComponent<Engine::Button>()->onClick().listenerCount());
  EXPECT_EQ(0, safe->m_WatchVideo->onClick().listenerCount());
  EXPECT_EQ(0, page->m_RateButton->onClick().listenerCount());
  // The web site button keeps its listener, because its address does not come from the reply.
  EXPECT_EQ(1, page->m_WebsiteButton->onClick().listenerCount());
}

TEST_F(MoreAppsPageTest, AnUnsafeRemoteVersionDropsItsUpdateAndTheStoredVersionIsShown) {
  StoreVersion("12", AppsReply({"Farm"}));
  // The slash would turn one version into two nested folders. A reply is served all the same, so
  // that a post sent by mistake would have something to store.
  ServeVersion("a/b");
  ServeReply(AppsReply({"Other"}));
  ExpectConsoleError("MoreApps: the remote version is no safe folder name; its update is dropped");
  MakePage();
  WaitForTheApps();
  EXPECT_TRUE(Requests("POST").empty());
  EXPECT_EQ("12", MoreAppsBase::GetCachedVersion());
  EXPECT_EQ(std::vector<std::string>{"Farm"}, Rows());
  for (const std::string& file : FilesUnder(dataFolder()))
    EXPECT_TRUE(!file.ends_with(".png") || file.starts_with("MoreApps/12/")) << file;
  // Not even the first part of the refused version may have been created as a folder.
  EXPECT_FALSE(std::filesystem::exists(dataFolder() / "MoreApps" / "a"));
}

TEST_F(MoreAppsPageTest, TheReplysTextsAddOnlyTheDescriptionsTheAppDoesNotTranslate) {
  // The app's own text is loaded before the page is made, so the key is already translated when
  // the feed's table arrives.
  ASSERT_TRUE(
      languages->Load_JsonFile(R"({"Languages":[{"Key":"Farm_Description","English":"Our own farm text"}]})", false));
  nlohmann::json reply = AppsReply({"Farm", "School"});
  // The three rows cover the three outcomes: a description the app already has is kept, one it
  // lacks is added, and a key that is no description of a listed app is left out.
  reply["Languages"] = LanguagesOf({{{"Key", "Farm_Description"}, {"English", "The feed's farm text"}},
                                    {{"Key", "School_Description"}, {"English", "Learn with \u00e9l\u00e8ves"}},
                                    {{"Key", "Intro_Title"}, {"English", "Not a description"}}});
  StoreVersion("12", reply);
  ServeVersion("12");
  MakePage();
  WaitForTheApps();
  LanguageId language = LanguageId::Unknown;
  EXPECT_EQ("Our own farm text", languages->GetTextValue("Farm_Description", language));
  EXPECT_EQ("Learn with \u00e9l\u00e8ves", languages->GetTextValue("School_Description", language));
  EXPECT_EQ("???Intro_Title", languages->GetTextValue("Intro_Title", language));
  EXPECT_EQ("Learn with \u00e9l\u00e8ves", Label(Row("School")->m_Description));
  EXPECT_EQ("Our own farm text", Label(Row("Farm")->m_Description));
}

TEST_F(MoreAppsPageTest, LanguagesThatAreNoBase64OrNoUtf16TableAreSkippedAndThePageStillFills) {
  struct Case {
    std::string languages;
    std::string error;
  };
  // Four bytes and the "x" make five, which can't be split into two-byte units. "plain bytes!" has
  // an even 12 bytes, so that case fails by its content and not by its length.
  const std::string oddBytes = Base64(std::string("{\0\"\0", 4) + "x");
  for (const Case& c : std::vector<Case>{{"not*base64", "is not Base64"},
                                         {oddBytes, "holds no UTF-16 language table"},
                                         {Base64("plain bytes!"), "holds no UTF-16 language table"}}) {
    std::filesystem::remove_all(dataFolder() / "MoreApps");
    nlohmann::json reply = AppsReply({"Farm"});
    reply["Languages"] = c.languages;
    StoreVersion("12", reply);
    ServeVersion("12");
    ExpectConsoleError(c.error);
    MakePage();
    WaitForTheApps();
    // Without the feed's table the description has no text, so the label shows the marked key
    // while the rest of the row is filled as usual.
    EXPECT_EQ("???Farm_Description", Label(Row("Farm")->m_Description)) << c.languages;
    Engine::Object::DestroyImmediate(page->gameObject());
  }
}

TEST_F(MoreAppsPageTest, WithoutItsConfigurationNeitherFeedAsksAnything) {
  // The broken file has to be in place before the page and the icon are made, since both depend on
  // these addresses.
  Engine::Content::current().AddFile("Resources/MoreAppsData.json", R"({"MoreAppsLink":"x","Extra":1})");
  ExpectConsoleError("Exception while parsing MoreAppsData config: ");
  MakePage();
  MakeIcon();
  StepFrames(20);
  // Not even the version is asked for, by the page or by the icon.
  EXPECT_TRUE(fake().requests().empty());
  EXPECT_FALSE(page->m_AppsLoaded);
}

TEST_F(MoreAppsPageTest, AStoredReplyThatIsNoJsonObjectIsLoggedAndKept) {
  StoreVersion("12", AppsReply({"Farm"}));
  // Only the reply is damaged. The version still matches and the pictures are in place, so the
  // text alone keeps the page from filling.
  Engine::Preferences::SetString("MoreAppsInfo", "[not an object");
  ServeVersion("12");
  ExpectConsoleError("System.ArgumentException: JSON parse error");
  MakePage();
  StepFrames(10);
  EXPECT_FALSE(page->m_AppsLoaded);
  EXPECT_EQ("[not an object", Engine::Preferences::GetString("MoreAppsInfo", ""));
}

}  // namespace
}  // namespace MoreAppsTesting
