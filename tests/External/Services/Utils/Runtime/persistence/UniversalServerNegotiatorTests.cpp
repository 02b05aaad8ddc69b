/*
 * Drives a negotiator component against a scripted HTTP fake, stepping the world frame by frame,
 * and checks how a request gets from Initial to Completed or Error. Request() looks first for a
 * stored reply of the same type and version and completes at once if it finds one; otherwise it
 * starts an exchange whose answer is handled in later frames. A failed attempt waits three seconds
 * and is retried while the request has tries left. A JSON reply is parsed first, then stored in
 * the preferences, or in a file of its own when large, and replaces the older version's copy.
 */
#include "External/Services/Utils/Runtime/persistence/UniversalServerNegotiator.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/persistence/JsonRequest.hpp"
#include "External/Services/Utils/Runtime/persistence/PngRequest.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/files/Files.hpp"
#include "engine/http/FakeHttp.hpp"
#include "engine/images/Images.hpp"
#include "engine/preferences/Preferences.hpp"
#include "engine/testing/WorldTest.hpp"
#include "support/Exceptions.hpp"
#include "tests/External/Services/Utils/Runtime/persistence/FeedReplySample.hpp"

namespace {

using Engine::Ports::FakeHttp;
using FeedSamples::FeedReply;
using Quillon::Services::Utils::JsonRequest;
using Quillon::Services::Utils::PngRequest;
using Quillon::Services::Utils::ServerRequest;
using Quillon::Services::Utils::ServerRequestState;
using Quillon::Services::Utils::UniversalServerNegotiator;

constexpr const char* kFeedUrl = "https://feed.test/apps";
constexpr const char* kReply = R"({"title":"More apps","pictures":[]})";
// The key ends in the request's version, so it matches what NewJson() makes by default;
// NewJson("v2") stores under Json_FeedReply_v2 instead.
constexpr const char* kCacheKey = "Json_FeedReply_v1";

// Counts the completion hooks. A reply taken from the cache calls no hook, so these counts tell it
// apart from a finished exchange.
class NegotiatorProbe final : public UniversalServerNegotiator {
 public:
  static constexpr std::string_view typeName = "NegotiatorProbe";
  int32_t successes = 0;
  int32_t failures = 0;
  int32_t throwingSuccesses = 0;  // how many success hooks throw before one passes

  void CompletionSuccessfull(const std::shared_ptr<ServerRequest>& /*request*/) override {
    // Counted before the throw, so a hook that fails still shows up in successes.
    ++successes;
    if (throwingSuccesses > 0) {
      --throwingSuccesses;
      throw Support::InvalidOperationException("hook failed");
    }
  }
  void CompletionFailed(const std::shared_ptr<ServerRequest>& /*request*/) override { ++failures; }
};

class NegotiatorTest : public Engine::Testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Comes after the base SetUp, which prepares the world that the game object is created in.
    probe_ = Engine::GameObject::Create("Negotiator")->AddComponent<NegotiatorProbe>();
  }
  FakeHttp& fake() { return FakeHttp::Current(); }
  // Builds a fresh request on every call. Two requests of the same version share a cache key,
  // which is how a test lets one request find what another has stored.
  static std::shared_ptr<JsonRequest<FeedReply>> NewJson(const std::string& version = "v1") {
    return std::make_shared<JsonRequest<FeedReply>>(kFeedUrl, R"({"app":"house"})", version);
  }

  // Not owned here: the component belongs to its game object, so a test that calls Relaunch() adds
  // a new one and points this at it.
  NegotiatorProbe* probe_ = nullptr;
};

TEST_F(NegotiatorTest, AServerThatAlwaysFailsGetsFiveAttemptsThreeSecondsApart) {
  fake().Route("POST", kFeedUrl, FakeHttp::Reply::Status(500));
  auto request = NewJson();
  probe_->Request(request);
  EXPECT_EQ(request->State, ServerRequestState::Initial);
  // Error may show only together with the failure hook. Between attempts the request has to stay
  // Initial, or code polling State would give up while a retry is still waiting.
  bool errorSeenEarly = false;
  // The frame limit ends the loop if the hook never comes. Five attempts 151 frames apart need a
  // little over 600 frames, well below 2000.
  while (probe_->failures == 0 && Engine::Time::frameCount() < 2000) {
    Step();
    if (probe_->failures == 0 && request->State == ServerRequestState::Error) errorSeenEarly = true;
  }
  EXPECT_FALSE(errorSeenEarly);
  EXPECT_EQ(request->State, ServerRequestState::Error);
  EXPECT_EQ(probe_->failures, 1);
  EXPECT_EQ(probe_->successes, 0);
  // Tries counts the retries left, not the attempts made. It drops by one at each of the first
  // four failures; the fifth finds it at 0 and fails the request for good.
  EXPECT_EQ(request->Tries, 0);
  const auto& requests = fake().requests();
  ASSERT_EQ(requests.size(), 5u);
  // Each answer arrives a frame after its request; the retry starts 3 s (150 frames) after that.
  for (size_t i = 1; i < requests.size(); ++i) EXPECT_EQ(requests[i].frame - requests[i - 1].frame, 151) << i;
  // Ten seconds is more than three retry pauses, so a further attempt would show up in the counts
  // below.
  StepSeconds(10);
  EXPECT_EQ(fake().requests().size(), 5u);
  EXPECT_EQ(probe_->failures, 1);

  // Its retries used up, the request gets one attempt when it is requested again.
  probe_->Request(request);
  StepSeconds(10);
  EXPECT_EQ(fake().requests().size(), 6u);
  EXPECT_EQ(probe_->failures, 2);
}

// Covers two ways to fail that are not HTTP errors: a body that SetData refuses and an exception
// from the completion hook. Both go through the same retry path.
TEST_F(NegotiatorTest, AnEmptyBodyOrAThrowingSuccessHookFailsTheAttemptAndIsRetried) {
  ServerRequest plain;
  try {
    plain.SetData({});
    ADD_FAILURE() << "no exception";
  } catch (const Support::Exception& e) {
    EXPECT_EQ(e.Message(), "Empty data received");
  }

  // The replies are served in order: the first exchange gets the empty body, the second the good
  // one.
  fake().Route("POST", kFeedUrl, {FakeHttp::Reply::Ok(""), FakeHttp::Reply::Ok(kReply)});
  auto request = NewJson();
  // One throw is enough. The empty body never reaches the success hook, so the throw falls on the
  // second attempt.
  probe_->throwingSuccesses = 1;
  probe_->Request(request);
  // The second attempt parsed and cached the reply before its hook threw, so the retry completes
  // from the cache, without an exchange or a hook.
  ASSERT_TRUE(StepUntil([&] { return request->State == ServerRequestState::Completed; }, 800, "the retry"));
  EXPECT_EQ(fake().requests().size(), 2u);
  EXPECT_EQ(probe_->successes, 1);
  // Two failed attempts have used two retries, and completing from the cache uses none.
  EXPECT_EQ(request->Tries, 2);
  EXPECT_EQ(request->GetObject().title, "More apps");
  EXPECT_EQ(probe_->failures, 0);
}

TEST_F(NegotiatorTest, TheJsonGoesAsTheFormFieldTextAndTheReplyIsCached) {
  const std::string reply = R"({"title":"Żółw ☃日本","pictures":[{"url":"u","name":"n","data":""}]})";
  fake().Route("POST", kFeedUrl, FakeHttp::Reply::Ok(reply));
  auto request = NewJson();
  probe_->Request(request);
  // One frame sends the request and the next brings its answer.
  StepFrames(2);
  ASSERT_EQ(request->State, ServerRequestState::Completed);
  ASSERT_EQ(fake().requests().size(), 1u);
  EXPECT_EQ(fake().requests()[0].method, "POST");
  // The JSON is percent-encoded as a form value: { becomes %7B, the quote %22, the colon %3A and }
  // %7D.
  EXPECT_EQ(fake().requests()[0].body, "text=%7B%22app%22%3A%22house%22%7D");
  EXPECT_EQ(request->GetObject().title, "Żółw ☃日本");
  ASSERT_EQ(request->GetObject().pictures.size(), 1u);
  EXPECT_EQ(request->GetJson(), reply);
  EXPECT_EQ(request->CacheKey(), kCacheKey);
  // The snapshot holds what was saved, so this shows that the reply was written out and not merely
  // set in memory.
  EXPECT_EQ(Engine::Preferences::savedSnapshot().count(kCacheKey), 1u);
  EXPECT_EQ(Engine::Preferences::GetString(kCacheKey), reply);
  EXPECT_EQ(probe_->successes, 1);

  // Requested again, it finds the reply it stored itself.
  probe_->Request(request);
  // Checked without a step in between: a cached reply completes the request before Request()
  // returns.
  EXPECT_EQ(request->State, ServerRequestState::Completed);
  EXPECT_EQ(request->GetObject().title, "Żółw ☃日本");
  StepFrames(3);
  EXPECT_EQ(fake().requests().size(), 1u);
  EXPECT_EQ(probe_->successes, 1);
}

TEST_F(NegotiatorTest, InvalidBytesInAReplyBecomeReplacementCharacters) {
  // The literal is split after \xff because a hex escape takes in all hex digits that follow, and
  // the b would become part of it.
  fake().Route("POST", kFeedUrl, FakeHttp::Reply::Ok("{\"title\":\"a\xff" "b\"}"));
  auto request = NewJson();
  probe_->Request(request);
  StepFrames(2);
  ASSERT_EQ(request->State, ServerRequestState::Completed);
  EXPECT_EQ(request->GetObject().title, "a\uFFFDb");
  // The repaired text is what gets cached, not the raw bytes, so a later read from the cache gives
  // the same title.
  EXPECT_EQ(Engine::Preferences::GetString(kCacheKey), "{\"title\":\"a\uFFFDb\"}");
}

TEST_F(NegotiatorTest, ACachedReplyCompletesInsideRequestAndANewVersionReplacesIt) {
  Engine::Preferences::SetString(kCacheKey, kReply);
  auto request = NewJson();
  probe_->Request(request);
  EXPECT_EQ(request->State, ServerRequestState::Completed);
  EXPECT_EQ(request->GetObject().title, "More apps");
  // No exchange was even created, which is stronger than none having been answered.
  EXPECT_EQ(request->Www, nullptr);
  StepFrames(3);
  EXPECT_TRUE(fake().requests().empty());
  EXPECT_EQ(probe_->successes, 0);

  fake().Route("POST", kFeedUrl, FakeHttp::Reply::Ok(R"({"title":"New"})"));
  auto newer = NewJson("v2");
  probe_->Request(newer);
  // The reply stored for v1 does not satisfy v2, so this request has to wait for the server.
  EXPECT_EQ(newer->State, ServerRequestState::Initial);
  StepFrames(2);
  EXPECT_EQ(newer->GetObject().title, "New");
  EXPECT_EQ(Engine::Preferences::GetString("Json_FeedReply_v2"), R"({"title":"New"})");
  EXPECT_FALSE(Engine::Preferences::HasKey(kCacheKey));
  // The removal has to be saved as well, or the old reply would be back after the next start.
  EXPECT_EQ(Engine::Preferences::savedSnapshot().count(kCacheKey), 0u);
}

TEST_F(NegotiatorTest, ALargeReplyIsCachedInItsOwnFileAndReadBackFromIt) {
  // 300 KiB of text, far more than the short replies of the other tests, which stay in the
  // preferences.
  std::string large = R"({"title":")" + std::string(300 * 1024, 'x') + R"(","pictures":[]})";
  fake().Route("POST", kFeedUrl, FakeHttp::Reply::Ok(large));
  // An older reply kept in the preferences has to go even though the new one is stored elsewhere.
  Engine::Preferences::SetString("Json_FeedReply_v0", kReply);
  auto request = NewJson();
  probe_->Request(request);
  StepUntil([&] { return request->State == ServerRequestState::Completed; }, 5, "the reply arrives");
  const std::string file = dataFolder().string() + "/CachedTexts/Json_FeedReply_v1.json";
  EXPECT_EQ(Engine::Files::ReadAllText(file), large);
  EXPECT_FALSE(Engine::Preferences::HasKey(kCacheKey));
  EXPECT_FALSE(Engine::Preferences::HasKey("Json_FeedReply_v0"));  // the older version's
  // The title alone has 307,200 characters, so a file below 4096 bytes cannot contain the reply.
  EXPECT_LT(std::filesystem::file_size(dataFolder() / "preferences.json"), 4096u);

  // After the relaunch a new request has to find the reply in the file, as nothing held by the
  // earlier request can help it.
  Relaunch();
  auto again = NewJson();
  probe_ = Engine::GameObject::Create("Negotiator")->AddComponent<NegotiatorProbe>();
  probe_->Request(again);
  EXPECT_EQ(again->State, ServerRequestState::Completed);
  EXPECT_EQ(again->GetJson(), large);

  // A newer version, small again, replaces the file.
  fake().Route("POST", kFeedUrl, FakeHttp::Reply::Ok(kReply));
  auto newer = NewJson("v2");
  probe_->Request(newer);
  StepUntil([&] { return newer->State == ServerRequestState::Completed; }, 5, "the newer reply arrives");
  // Storing v2 in the preferences also deletes the v1 file; otherwise large replies would pile up
  // with each version.
  EXPECT_FALSE(Engine::Files::Exists(file));
  EXPECT_EQ(Engine::Preferences::GetString("Json_FeedReply_v2"), kReply);
}

TEST_F(NegotiatorTest, ACachedReplyThatDoesNotParseIsRemovedAndFetchedAgain) {
  // Announced before Request(), because the cache is read and the error logged inside that call.
  ExpectConsoleError("Cached reply Json_FeedReply_v1 does not parse");
  Engine::Preferences::SetString(kCacheKey, "[not an object");
  // Puts the bad reply into the saved snapshot. Without this the snapshot check below would pass
  // even if the removal were never saved.
  Engine::Preferences::Save();
  fake().Route("POST", kFeedUrl, FakeHttp::Reply::Ok(kReply));
  auto request = NewJson();
  probe_->Request(request);
  // The same call that drops the bad reply goes on to start an exchange, so the caller need not
  // ask again.
  EXPECT_EQ(request->State, ServerRequestState::Initial);
  EXPECT_FALSE(Engine::Preferences::HasKey(kCacheKey));
  EXPECT_EQ(Engine::Preferences::savedSnapshot().count(kCacheKey), 0u);
  StepFrames(2);
  EXPECT_EQ(request->State, ServerRequestState::Completed);
  EXPECT_EQ(request->GetObject().title, "More apps");
  EXPECT_EQ(Engine::Preferences::GetString(kCacheKey), kReply);
}

TEST_F(NegotiatorTest, AReplyThatDoesNotParseFailsBeforeAnythingIsCached) {
  fake().Route("POST", kFeedUrl, {FakeHttp::Reply::Ok("<html>"), FakeHttp::Reply::Ok(kReply)});
  auto request = NewJson();
  probe_->Request(request);
  StepFrames(2);
  EXPECT_EQ(request->State, ServerRequestState::Initial);
  EXPECT_FALSE(Engine::Preferences::HasKey(kCacheKey));
  // 3.1 s is 155 frames, enough for the 150-frame pause and the one frame the answer takes.
  StepSeconds(3.1f);
  EXPECT_EQ(request->State, ServerRequestState::Completed);
}

TEST_F(NegotiatorTest, ABlankReplyFailsTheAttemptAndIsRetried) {
  // Whitespace is not an empty body, so it passes the check for empty data and has to be refused
  // as a blank reply when it is parsed.
  fake().Route("POST", kFeedUrl, {FakeHttp::Reply::Ok(" \r\n\t "), FakeHttp::Reply::Ok(kReply)});
  auto request = NewJson();
  probe_->Request(request);
  StepFrames(2);
  EXPECT_EQ(request->State, ServerRequestState::Initial) << "failed, a retry waits";
  // One failure has used one of the four retries.
  EXPECT_EQ(request->Tries, 3);
  EXPECT_FALSE(Engine::Preferences::HasKey(kCacheKey));
  StepSeconds(3.1f);
  EXPECT_EQ(request->State, ServerRequestState::Completed);
  EXPECT_EQ(request->GetObject().title, "More apps");

  ExpectConsoleError("Cached reply Json_FeedReply_v1 does not parse and was removed: System.Exception: Blank reply");
  // Overwrites the good reply that was just cached, so the next request meets a blank one in the
  // cache.
  Engine::Preferences::SetString(kCacheKey, "  ");
  auto cachedBlank = NewJson();
  probe_->Request(cachedBlank);
  EXPECT_EQ(cachedBlank->State, ServerRequestState::Initial) << "fetched instead";
}

TEST_F(NegotiatorTest, APictureKeepsItsBytesAndTexture) {
  // 3 by 2 pixels of four bytes each, all set to 200. The unequal sides would reveal swapped width
  // and height.
  Engine::Images::ImageData image{3, 2, std::vector<uint8_t>(3 * 2 * 4, 200)};
  std::vector<uint8_t> png = Engine::Images::EncodePng(image);
  fake().Get("https://feed.test/a.png", FakeHttp::Reply::Ok(std::string(png.begin(), png.end())));
  auto picture = std::make_shared<PngRequest>("https://feed.test/a.png", "a");
  EXPECT_EQ(picture->ToString(), "Png file https://feed.test/a.png a");
  probe_->Request(picture);
  StepUntil([&] { return !picture->Www->bytes().empty(); }, 5, "the body arrives");
  EXPECT_EQ(picture->State, ServerRequestState::Initial);  // the body is being decoded on the pool
  // Waits for a condition and not for a number of frames, because decoding on the pool takes a
  // time that the frame count does not fix.
  StepUntil([&] { return picture->State != ServerRequestState::Initial; }, 5, "the picture is decoded");
  ASSERT_EQ(picture->State, ServerRequestState::Completed);
  // The data are the encoded bytes as received, not the decoded pixels.
  EXPECT_EQ(picture->GetData(), png);
  ASSERT_NE(picture->GetTexture(), nullptr);
  EXPECT_EQ(picture->GetTexture()->width(), 3);
  EXPECT_EQ(picture->GetTexture()->height(), 2);
  EXPECT_EQ(picture->GetTexture()->wrapMode(), Engine::TextureWrapMode::Clamp);
  EXPECT_EQ(picture->GetName(), "a");
  picture->Reset();
  EXPECT_TRUE(picture->GetData().empty());
  EXPECT_EQ(picture->GetTexture(), nullptr);
  EXPECT_EQ(picture->State, ServerRequestState::Initial);
}

TEST_F(NegotiatorTest, ARequestWithoutAnExchangeFailsItsAttempts) {
  auto request = std::make_shared<ServerRequest>();
  // With no retries left the first failure is final, so two frames are enough and no three-second
  // pause comes in.
  request->Tries = 0;
  probe_->Request(request);
  StepFrames(2);
  EXPECT_EQ(request->State, ServerRequestState::Error);
  EXPECT_EQ(probe_->failures, 1);
  EXPECT_EQ(request->ToString(), "Quillon.Services.Utils.ServerRequest");
}

}  // namespace
