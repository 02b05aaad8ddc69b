/*
 * Drives a feed that posts a JSON request, fetches the pictures its reply names and then stores
 * the reply. DownloadMainJson starts a run; the base class then calls RequestPngs with the parsed
 * reply, waits for the queued pictures, writes them, stores the reply and calls
 * DownloadedSuccessfull. A stored reply therefore implies that its pictures were saved. A fake
 * HTTP layer supplies the answers and the tests step the world frame by frame, reading progress
 * from the console lines, the files and the preferences.
 */
#include "External/Services/Utils/Runtime/persistence/UniversalServerAdverts.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/files/Files.hpp"
#include "engine/http/FakeHttp.hpp"
#include "engine/images/Images.hpp"
#include "engine/preferences/Preferences.hpp"
#include "engine/testing/WorldTest.hpp"
#include "tests/External/Services/Utils/Runtime/persistence/FeedReplySample.hpp"

namespace {

using Engine::ConsoleLevel;
using Engine::Ports::FakeHttp;
using FeedSamples::FeedReply;
using Quillon::Services::Utils::JsonRequest;
using Quillon::Services::Utils::UniversalServerAdverts;

constexpr const char* kFeedUrl = "https://feed.test/apps";
constexpr const char* kPrefsKey = "TestFeedInfo";

// Plays the feed's user: its own reply type, DownloadMainJson and RequestPngs.
class TestFeed final : public UniversalServerAdverts<FeedReply> {
 public:
  static constexpr std::string_view typeName = "TestFeed";
  int32_t downloads = 0;

  // The key names the place where the reply ends up after a complete run; it is separate from the
  // cache entry of the JSON request.
  TestFeed() : UniversalServerAdverts<FeedReply>(kPrefsKey) {}

  void DownloadMainJson(const std::string& version) override {
    // The request is kept in the member as well as started, because idle() takes a non-null
    // request as the sign of a run in progress.
    m_JsonRequest = std::make_shared<JsonRequest<FeedReply>>(kFeedUrl, R"({"app":"house"})", version);
    Request(m_JsonRequest);
  }
  void RequestPngs(const FeedReply& reply) override {
    // Starting a fresh list before the loop means that a reply without pictures leaves an empty
    // list rather than none, and such a run still finishes as a success.
    m_PngRequests.emplace();
    for (const auto& picture : reply.pictures) {
      // Inline data takes precedence over a url. It is saved at once, whereas queued pictures
      // reach the disk later. The extension is added here for inline data, but AddPngRequest takes
      // the bare name.
      if (picture.data.empty())
        AddPngRequest(picture.url, picture.name);
      else
        SaveFileFrom64(GetPersistentPath(), picture.data, picture.name + ".png");
    }
  }
  void DownloadedSuccessfull() override { ++downloads; }
  std::string GetPersistentPath() override { return Engine::Application::persistentDataPath() + "/feed/"; }

  // True before the first run and again once a run has ended, whether it succeeded or failed.
  // Tests that need the outcome look at downloads or the stored key too.
  bool idle() const { return m_JsonRequest == nullptr; }
};

// Keeps the base RequestPngs.
class BareFeed final : public UniversalServerAdverts<FeedReply> {
 public:
  static constexpr std::string_view typeName = "BareFeed";
  BareFeed() : UniversalServerAdverts<FeedReply>("BareFeedInfo") {}
  void DownloadMainJson(const std::string& version) override {
    m_JsonRequest = std::make_shared<JsonRequest<FeedReply>>(kFeedUrl, "{}", version);
    Request(m_JsonRequest);
  }
  bool idle() const { return m_JsonRequest == nullptr; }
};

// Encodes a plain picture with four bytes per pixel, so 4 by 3 takes 48 bytes of pixel data. The
// result is a string because it serves as a reply body, and it may contain zero bytes.
std::string Png(int32_t width, int32_t height) {
  std::vector<uint8_t> png = Engine::Images::EncodePng(
      {width, height, std::vector<uint8_t>(static_cast<size_t>(width * height * 4), 90)});
  return {png.begin(), png.end()};
}

class AdvertsTest : public Engine::Testing::WorldTest {
 protected:
  void SetUp() override {
    // The base fixture has to be set up before a game object is created in its world.
    WorldTest::SetUp();
    feed_ = Engine::GameObject::Create("Feed")->AddComponent<TestFeed>();
  }
  FakeHttp& fake() { return FakeHttp::Current(); }
  // The same folder as TestFeed::GetPersistentPath, built from the test's own data folder.
  std::string FeedFolder() const { return dataFolder().string() + "/feed/"; }
  // Keeps the order in which the entries were logged, so comparing the result also checks the
  // sequence of the steps.
  std::vector<std::string> Lines(ConsoleLevel level) {
    std::vector<std::string> lines;
    for (const auto& entry : console().entries())
      if (entry.level == level) lines.push_back(entry.message);
    return lines;
  }
  void ReplyWith(const std::string& reply) { fake().Route("POST", kFeedUrl, FakeHttp::Reply::Ok(reply)); }
  Engine::Texture2D* LoadPersistentImage(const std::string& path) {
    Engine::Task<Engine::Texture2D*> loading = TestFeed::LoadPersistentImage(path);
    // The loading is completed by stepping the world, so Result is read after the steps and not
    // directly after the call.
    StepUntil([&] { return loading.IsCompleted(); }, 10, "the picture is loaded");
    return loading.Result();
  }

  TestFeed* feed_ = nullptr;
};

TEST_F(AdvertsTest, AnEmptyPictureListStoresTheReplyAndFinishes) {
  const std::string reply = R"({"title":"t","pictures":[]})";
  ReplyWith(reply);
  feed_->DownloadMainJson("v1");
  StepFrames(3);
  EXPECT_TRUE(feed_->idle());
  // These three lines mark a complete run: the reply was parsed, the pictures are done, the reply
  // is stored under its key.
  EXPECT_EQ(Lines(ConsoleLevel::Log),
            (std::vector<std::string>{"PNGS Feed (TestFeed)", "FULL OK Feed (TestFeed)",
                                      "FINISHED Feed (TestFeed) TestFeedInfo"}));
  EXPECT_EQ(Engine::Preferences::savedSnapshot().count(kPrefsKey), 1u);
  EXPECT_EQ(Engine::Preferences::GetString(kPrefsKey), reply);
  EXPECT_EQ(feed_->downloads, 1);
  EXPECT_TRUE(Engine::Files::EnumerateFiles(FeedFolder()).empty());
}

TEST_F(AdvertsTest, PicturesAreSavedAsDownloadedBeforeTheReplyIsStored) {
  const std::string a = Png(4, 3);
  const std::string inlinePng = Png(2, 2);
  const std::string reply = R"({"title":"t","pictures":[{"url":"https://feed.test/a.png","name":"a","data":""},)"
                            R"({"url":"","name":"b","data":"iVBORw0KGgo="}]})";
  ReplyWith(reply);
  fake().Get("https://feed.test/a.png", FakeHttp::Reply::Ok(a, 5));
  // Cached from an earlier run: the reply completes inside DownloadMainJson.
  Engine::Preferences::SetString("Json_FeedReply_v1", reply);
  feed_->DownloadMainJson("v1");
  // The cached reply for version v1 answered the call, so no POST was made.
  EXPECT_TRUE(fake().requests().empty());
  // One step is enough to write the inline picture while a.png is still under way. The key must be
  // missing at this point, since a stored reply would claim pictures that are not there yet.
  Step();
  EXPECT_EQ(Lines(ConsoleLevel::Log), std::vector<std::string>{"PNGS Feed (TestFeed)"});
  EXPECT_EQ(Engine::Files::ReadAllBytes(FeedFolder() + "b.png"),
            (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
  EXPECT_FALSE(Engine::Preferences::HasKey(kPrefsKey));
  StepUntil([&] { return feed_->idle(); }, 10, "the feed finishes");
  EXPECT_EQ(Engine::Files::ReadAllBytes(FeedFolder() + "a.png"), (std::vector<uint8_t>(a.begin(), a.end())));
  EXPECT_EQ(Engine::Preferences::GetString(kPrefsKey), reply);
  EXPECT_EQ(feed_->downloads, 1);

  Engine::Task<Engine::Texture2D*> loading = TestFeed::LoadPersistentImage(FeedFolder() + "a.png");
  EXPECT_FALSE(loading.IsCompleted());  // read and decoded on the pool
  StepUntil([&] { return loading.IsCompleted(); }, 10, "the picture is loaded");
  Engine::Texture2D* texture = loading.Result();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 4);
  EXPECT_EQ(texture->height(), 3);
  // The pixels are not kept for reading on the CPU side; code that wants to inspect them cannot
  // use this texture.
  EXPECT_FALSE(texture->isReadable());
  EXPECT_EQ(texture->filterMode(), Engine::FilterMode::Bilinear);
  EXPECT_EQ(texture->wrapMode(), Engine::TextureWrapMode::Clamp);
}

TEST_F(AdvertsTest, ALargeReplyIsStoredInItsOwnFileAndKeepsThePreferencesSmall) {
  // 1 << 20 gives a title of 1048576 characters, large enough for the reply to be moved out of the
  // preferences.
  const std::string reply = R"({"title":")" + std::string(1 << 20, 't') + R"(","pictures":[]})";
  ReplyWith(reply);
  feed_->DownloadMainJson("v1");
  StepUntil([&] { return feed_->idle(); }, 10, "the feed finishes");
  EXPECT_EQ(feed_->downloads, 1);
  // HasKey does not find a reply kept in its own file, so a caller has to ask GetStoredReply,
  // which returns the text from there.
  EXPECT_FALSE(Engine::Preferences::HasKey(kPrefsKey));
  EXPECT_EQ(feed_->GetStoredReply(), reply);
  EXPECT_EQ(Engine::Files::ReadAllText(dataFolder().string() + "/CachedTexts/TestFeedInfo.json"), reply);
  EXPECT_LT(std::filesystem::file_size(dataFolder() / "preferences.json"), 4096u);
}

// One picture is available and the other answers 404. The good one is held back until all have
// arrived, so giving up on the second leaves neither a.png nor the reply behind.
TEST_F(AdvertsTest, APictureFailingForGoodStoresNothing) {
  ExpectConsoleError("Textures download has errors Feed (TestFeed)");
  ReplyWith(R"({"pictures":[{"url":"https://feed.test/a.png","name":"a"},{"url":"https://feed.test/gone.png","name":"gone"}]})");
  fake().Get("https://feed.test/a.png", FakeHttp::Reply::Ok(Png(1, 1)));
  fake().Get("https://feed.test/gone.png", FakeHttp::Reply::Status(404));
  feed_->DownloadMainJson("v1");
  StepSeconds(11);
  // A failed picture is tried again over a longer time, and the run counts as busy until the last
  // attempt.
  EXPECT_FALSE(feed_->idle());  // still retrying
  ASSERT_TRUE(StepUntil([&] { return feed_->idle(); }, 200, "the last attempt"));
  EXPECT_FALSE(Engine::Preferences::HasKey(kPrefsKey));
  EXPECT_FALSE(Engine::Files::Exists(FeedFolder() + "a.png"));
  EXPECT_EQ(feed_->downloads, 0);
  EXPECT_EQ(Lines(ConsoleLevel::Log), std::vector<std::string>{"PNGS Feed (TestFeed)"});
}

TEST_F(AdvertsTest, AReplyFailingForGoodAbortsTheUpdate) {
  ExpectConsoleError("Cant download json request so abort update Feed (TestFeed)");
  fake().Route("POST", kFeedUrl, FakeHttp::Reply::TimeOut());
  feed_->DownloadMainJson("v1");
  ASSERT_TRUE(StepUntil([&] { return feed_->idle(); }, 800, "the last attempt"));
  // The first POST and four repeats. The missing "PNGS" line below shows that RequestPngs was not
  // reached.
  EXPECT_EQ(fake().requests().size(), 5u);
  EXPECT_TRUE(Lines(ConsoleLevel::Log).empty());
}

TEST_F(AdvertsTest, StopDuringTheDownloadEndsTheFeedQuietly) {
  ReplyWith(R"({"pictures":[{"url":"https://feed.test/a.png","name":"a"}]})");
  fake().Get("https://feed.test/a.png", FakeHttp::Reply::Ok(Png(1, 1), 10));
  feed_->DownloadMainJson("v1");
  StepFrames(3);
  // Counted before Stop, so a message from Stop itself would be noticed as well as one from a
  // picture that arrives in the following frames.
  const size_t lines = console().entries().size();
  feed_->Stop();
  StepFrames(20);
  EXPECT_EQ(console().entries().size(), lines);
  EXPECT_FALSE(Engine::Preferences::HasKey(kPrefsKey));
  EXPECT_FALSE(Engine::Files::Exists(FeedFolder() + "a.png"));
}

// The name "../x" would lead from the feed folder to x.png in the data folder, which is why that
// place is checked. The name is refused before its url is requested, and without retries the run
// is over within five frames.
TEST_F(AdvertsTest, UnsafePictureNamesWriteNothingOutsideTheFolder) {
  ExpectConsoleError("Picture name is not a safe file name: ../x");
  ExpectConsoleError("Textures download has errors Feed (TestFeed)");
  ReplyWith(R"({"pictures":[{"url":"https://feed.test/x.png","name":"../x"}]})");
  fake().Get("https://feed.test/x.png", FakeHttp::Reply::Ok(Png(1, 1)));
  feed_->DownloadMainJson("v1");
  StepFrames(5);
  EXPECT_TRUE(feed_->idle());
  EXPECT_EQ(fake().requests().size(), 1u);  // the reply only
  EXPECT_FALSE(std::filesystem::exists(dataFolder() / "x.png"));
  EXPECT_FALSE(Engine::Preferences::HasKey(kPrefsKey));
}

// Inline pictures go through SaveFileFrom64, which reports the name and throws. The exception
// leaves RequestPngs, is logged, and ends the run instead of leaving it busy.
TEST_F(AdvertsTest, AnUnsafeInlinePictureIsRefusedAndEndsTheFeed) {
  ExpectConsoleError("Refused to save a file under the unsafe name ../y.png");
  ExpectConsoleError("System.ArgumentException");
  ReplyWith(R"({"pictures":[{"name":"../y","data":"iVBORw0KGgo="}]})");
  feed_->DownloadMainJson("v1");
  StepFrames(3);
  EXPECT_TRUE(feed_->idle());
  EXPECT_FALSE(std::filesystem::exists(dataFolder() / "y.png"));
  EXPECT_FALSE(Engine::Preferences::HasKey(kPrefsKey));
  EXPECT_EQ(feed_->downloads, 0);
}

// The "*" is not in the Base64 alphabet, so decoding throws before a file is created.
TEST_F(AdvertsTest, InvalidBase64EndsTheFeedWithALoggedException) {
  ExpectConsoleError("The input is not a valid Base-64 string");
  ReplyWith(R"({"pictures":[{"name":"c","data":"no*base64"}]})");
  feed_->DownloadMainJson("v1");
  StepFrames(3);
  EXPECT_TRUE(feed_->idle());
  EXPECT_FALSE(Engine::Files::Exists(FeedFolder() + "c.png"));
  EXPECT_FALSE(Engine::Preferences::HasKey(kPrefsKey));
}

TEST_F(AdvertsTest, AFailedWriteStoresNoReply) {
  ExpectConsoleError("Cant create folder " + FeedFolder());
  // A plain file named "feed" occupies the path, so the folder cannot be created although the
  // download itself succeeds.
  ASSERT_TRUE(Engine::Files::WriteAllText(dataFolder().string() + "/feed", "a file where the folder goes"));
  ReplyWith(R"({"pictures":[{"url":"https://feed.test/a.png","name":"a"}]})");
  fake().Get("https://feed.test/a.png", FakeHttp::Reply::Ok(Png(1, 1)));
  feed_->DownloadMainJson("v1");
  StepFrames(5);
  EXPECT_TRUE(feed_->idle());
  // A failed write counts like a failed download: the reply is not stored and the success callback
  // is not called.
  EXPECT_FALSE(Engine::Preferences::HasKey(kPrefsKey));
  EXPECT_EQ(feed_->downloads, 0);
}

// Without an override no pictures are requested, and the run stops after logging that. Even a
// valid reply such as "{}" is then not stored, unlike a reply with an empty picture list in
// TestFeed.
TEST_F(AdvertsTest, TheBaseRequestPngsEndsTheFeed) {
  auto* bare = Engine::GameObject::Create("Bare")->AddComponent<BareFeed>();
  ReplyWith("{}");
  bare->DownloadMainJson("v1");
  StepFrames(4);
  EXPECT_TRUE(bare->idle());
  EXPECT_EQ(Lines(ConsoleLevel::Log),
            (std::vector<std::string>{"PNGS Bare (BareFeed)", "Json no requests for pngsBare (BareFeed)"}));
  EXPECT_FALSE(Engine::Preferences::HasKey("BareFeedInfo"));
}

TEST_F(AdvertsTest, LoadPersistentImageAnswersNullForMissingOrBrokenFiles) {
  EXPECT_EQ(LoadPersistentImage(FeedFolder() + "missing.png"), nullptr);
  // A missing file is an ordinary answer and logs nothing, while the undecodable file below gives
  // null together with an exception entry.
  EXPECT_TRUE(console().entries().empty());

  const std::string broken = dataFolder().string() + "/broken.png";
  ExpectConsoleError("Cant load image " + broken);
  ASSERT_TRUE(Engine::Files::WriteAllText(broken, "not a picture"));
  EXPECT_EQ(LoadPersistentImage(broken), nullptr);
  EXPECT_TRUE(console().Contains(ConsoleLevel::Exception, "Cant load image " + broken));
}

}  // namespace
