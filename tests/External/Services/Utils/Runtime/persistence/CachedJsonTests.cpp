/*
 * Exercises a typed JSON cache that downloads a document, answers it parsed and writes it to a
 * file in the background for later local reads. The tests script the fake server, await the load
 * by stepping the world, and then look at the file, the request headers and the console. The
 * configured credential is shared by all caches, so a test sets or clears it before the load it
 * concerns.
 */
#include "External/Services/Utils/Runtime/persistence/CachedJson.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "External/Services/Utils/Runtime/persistence/CachedJsonCredential.hpp"
#include "engine/core/Application.hpp"
#include "engine/files/Files.hpp"
#include "engine/http/FakeHttp.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

using Engine::Ports::FakeHttp;
using Quillon::Services::Functional::Option;
using Quillon::Services::Utils::CachedJson;
using Quillon::Services::Utils::CachedJsonCredential;

// VisitFields names the JSON members and is a template over Self, so one list of fields can serve
// both a const and a mutable object.
struct Feed {
  int32_t version = 0;
  std::string title;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("version", self.version);
    v("title", self.title);
  }
};

constexpr const char* kUrl = "https://feed.example.org/apps.json";

class CachedJsonTest : public Engine::Testing::WorldTest {
 protected:
  template <class T>
  T Await(Engine::Task<T> task) {
    // The task finishes only as the world is stepped, so a plain wait would hang. Result() is read
    // after completion and throws if the task failed.
    StepUntil([&] { return task.IsCompleted(); }, 20, "the load completes");
    return task.Result();
  }
  std::string CacheFile() const { return Engine::Application::persistentDataPath() + "/CachedTexts/feed.json"; }
};

TEST_F(CachedJsonTest, AMissingCacheFileAnswersNoneSilently) {
  CachedJson<Feed> cache("feed");
  // Ties CacheFile() to the path the cache really uses; the other tests rely on the two being
  // equal.
  EXPECT_EQ(CacheFile(), cache.cachePath());
  EXPECT_TRUE(Await(cache.TryLoadCurrentLocal()).isNone());
  EXPECT_TRUE(console().entries().empty());
}

TEST_F(CachedJsonTest, ADownloadAnswersAndItsBackgroundWriteThenReadsBack) {
  CachedJsonCredential::Configure(CachedJsonCredential{"feed.example.org", "user", "s3cret"});
  // Feed has no member for extra, so finding this exact text in the file shows that the reply is
  // cached as received and not written again from the parsed object.
  const std::string reply = R"({"version":4,"title":"New","extra":1})";
  FakeHttp::Current().Get(kUrl, FakeHttp::Reply::Ok(reply));
  CachedJson<Feed> cache("feed");
  auto task = cache.LoadAndCache(kUrl);
  StepUntil([&] { return task.IsCompleted(); }, 20, "the download completes");
  auto feed = task.Result();
  ASSERT_TRUE(feed.isSome());
  EXPECT_EQ(4, feed.unsafeGet().version);
  // The write runs on a pool thread, so whether it is done at this point is the thread's timing; wait
  // for what the test is about, the file's content.
  StepUntil([&] { return Engine::Files::ReadAllText(CacheFile()) == reply; }, 20, "the background write");
  // A second cache object of the same name has to take its answer from the file.
  EXPECT_EQ("New", Await(CachedJson<Feed>("feed").TryLoadCurrentLocal()).unsafeGet().title);

  const auto& headers = FakeHttp::Current().requests().at(0).headers;
  ASSERT_EQ(1u, headers.size());
  EXPECT_EQ((Engine::Ports::HttpHeader{"Authorization", "Basic dXNlcjpzM2NyZXQ="}), headers[0]);
  // Basic authentication only encodes the password, so neither the plain nor the encoded form may
  // reach the console.
  for (const auto& entry : console().entries()) {
    EXPECT_EQ(std::string::npos, entry.message.find("s3cret"));
    EXPECT_EQ(std::string::npos, entry.message.find("dXNlcjpzM2NyZXQ="));
  }
}

TEST_F(CachedJsonTest, TheCredentialGoesOnlyOverHttpsToItsHost) {
  CachedJsonCredential::Configure(CachedJsonCredential{"feed.example.org", "user", "s3cret"});
  // Each address fails the match in one way: plain http, another host, a host that merely begins
  // with the right name, and user information in front of the right host.
  for (const char* url : {"http://feed.example.org/a.json", "https://other.example.org/a.json",
                          "https://feed.example.org.evil.test/a.json", "https://x@feed.example.org/a.json"}) {
    FakeHttp::Current().Get(url, FakeHttp::Reply::Ok("{}"));
    EXPECT_TRUE(Await(CachedJson<Feed>("other").LoadAndCache(url)).isSome()) << url;
  }
  // With no credential configured even the matching address gets no header. The loop below covers
  // all five requests.
  CachedJsonCredential::Configure(std::nullopt);
  FakeHttp::Current().Get(kUrl, FakeHttp::Reply::Ok("{}"));
  EXPECT_TRUE(Await(CachedJson<Feed>("other").LoadAndCache(kUrl)).isSome());
  for (const auto& request : FakeHttp::Current().requests()) EXPECT_TRUE(request.headers.empty()) << request.url;
}

TEST_F(CachedJsonTest, FailuresAnswerNoneAndLeaveTheFileAlone) {
  ASSERT_TRUE(Engine::Files::CreateDirectory(Engine::Application::persistentDataPath() + "/CachedTexts"));
  ASSERT_TRUE(Engine::Files::WriteAllText(CacheFile(), R"({"version":1})"));
  CachedJson<Feed> cache("feed");

  FakeHttp::Current().Get(kUrl, FakeHttp::Reply::Status(500, "down"));
  ExpectConsoleError("Could not download https://feed.example.org/apps.json. Error: ");
  EXPECT_TRUE(Await(cache.LoadAndCache(kUrl)).isNone());

  // The text null is valid JSON but holds no Feed, so it counts as a parse failure.
  FakeHttp::Current().Get(kUrl, FakeHttp::Reply::Ok("null"));
  ExpectConsoleError("Could not parse json of file feed.");
  EXPECT_TRUE(Await(cache.LoadAndCache(kUrl)).isNone());

  FakeHttp::Current().Get(kUrl, FakeHttp::Reply::Ok(R"({"version":"four"})"));
  ExpectConsoleError("version");
  EXPECT_TRUE(Await(cache.LoadAndCache(kUrl)).isNone());

  // Gives a background write, if one had been started by mistake, time to reach the file before it
  // is compared.
  StepFrames(3);
  EXPECT_EQ(R"({"version":1})", Engine::Files::ReadAllText(CacheFile()).value_or(""));
  EXPECT_EQ(1, Await(cache.TryLoadCurrentLocal()).unsafeGet().version);

  // Unlike a missing file, a damaged one is logged.
  ASSERT_TRUE(Engine::Files::WriteAllText(CacheFile(), "{broken"));
  ExpectConsoleError("JsonError");
  EXPECT_TRUE(Await(cache.TryLoadCurrentLocal()).isNone());
}

}  // namespace
