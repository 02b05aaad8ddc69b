/*
 * Runs a retrying text download against a scripted fake server, one frame at a time. The tests
 * give the fake its replies, start the download with a retry count and a token, step the world,
 * and then read the task, the requests made and the console errors. The retry count is the number
 * of extra attempts, so 2 allows three requests.
 */
#include "External/Services/Utils/Runtime/WebRequestHelpers.hpp"

#include <gtest/gtest.h>

#include "engine/async/CancellationSource.hpp"
#include "engine/async/Phase.hpp"
#include "engine/async/Waits.hpp"
#include "engine/core/Time.hpp"
#include "engine/http/FakeHttp.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

using Engine::Ports::FakeHttp;
using Quillon::Services::Functional::Option;

constexpr const char* kUrl = "https://feed.test/data.json";

class WebRequestHelpersTest : public Engine::Testing::WorldTest {
 protected:
  FakeHttp& fake() { return FakeHttp::Current(); }
  // Counts by level alone, whatever the text. The const_cast lets this const method reach
  // console(), whose entries are only read.
  int32_t ErrorCount() const {
    int32_t count = 0;
    for (const auto& entry : const_cast<WebRequestHelpersTest*>(this)->console().entries())
      if (entry.level == Engine::ConsoleLevel::Error) ++count;
    return count;
  }
};

TEST_F(WebRequestHelpersTest, ASuccessAnswersTheBodyInTheUpdatePhaseAfterDelivery) {
  // The 2 holds the reply back: the task is still open after one step and complete after the
  // second.
  fake().Get(kUrl, FakeHttp::Reply::Ok("{\"a\":1}", 2));
  Engine::Task<Option<std::string>> task = Exts::WebRequestHelpers::Get(kUrl, 0, {});
  Step();
  EXPECT_FALSE(task.IsCompleted());
  Step();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result(), Option<std::string>::Some("{\"a\":1}"));
  EXPECT_EQ(fake().requests().size(), 1u);
}

TEST_F(WebRequestHelpersTest, AFailureLogsItsLineAndAnswersNone) {
  // No reply is registered for this address, and the fake then answers 404.
  ExpectConsoleError("Could not download https://feed.test/data.json. Error: HTTP/1.1 404 Not Found.");
  Engine::Task<Option<std::string>> task = Exts::WebRequestHelpers::Get(kUrl, 0, {});
  StepFrames(3);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_TRUE(task.Result().isNone());
  EXPECT_EQ(fake().requests().size(), 1u);
}

TEST_F(WebRequestHelpersTest, RetriesRepeatFailuresAndTheFirstSuccessAnswers) {
  // One expectation covers both timeout lines; ErrorCount() below checks how many there were.
  ExpectConsoleError("Error: Request timeout.");
  fake().Route("GET", kUrl, {FakeHttp::Reply::TimeOut(), FakeHttp::Reply::TimeOut(), FakeHttp::Reply::Ok("third")});
  Engine::Task<Option<std::string>> task = Exts::WebRequestHelpers::Get(kUrl, 2, {});
  StepFrames(10);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result(), Option<std::string>::Some("third"));
  EXPECT_EQ(fake().requests().size(), 3u);
  EXPECT_EQ(ErrorCount(), 2);

  // The scripted list is used up by now and its last reply is repeated. Of six allowed attempts
  // one is made, so the total goes from 3 to 4.
  Engine::Task<Option<std::string>> again = Exts::WebRequestHelpers::Get(kUrl, 5, {});
  StepFrames(3);
  EXPECT_EQ(again.Result(), Option<std::string>::Some("third"));
  EXPECT_EQ(fake().requests().size(), 4u);  // a success is not repeated
}

TEST_F(WebRequestHelpersTest, RetriesRunOut) {
  ExpectConsoleError("Error: Request timeout.");
  fake().Get(kUrl, FakeHttp::Reply::TimeOut());
  Engine::Task<Option<std::string>> task = Exts::WebRequestHelpers::Get(kUrl, 1, {});
  StepFrames(10);
  EXPECT_TRUE(task.Result().isNone());
  EXPECT_EQ(fake().requests().size(), 2u);
  EXPECT_EQ(ErrorCount(), 2);
}

TEST_F(WebRequestHelpersTest, CancellationEndsWithoutALogLineAndDisposesTheRequest) {
  Engine::CancellationSource early;
  early.Cancel();
  // A token cancelled beforehand ends the task at once, before any step and without a request.
  Engine::Task<Option<std::string>> before = Exts::WebRequestHelpers::Get(kUrl, 3, early.Token());
  EXPECT_TRUE(before.IsCanceled());
  EXPECT_TRUE(fake().requests().empty());

  // Never keeps the request pending, so only the cancellation can end this task.
  fake().Get(kUrl, FakeHttp::Reply::Never());
  Engine::CancellationSource late;
  Engine::Task<Option<std::string>> during = Exts::WebRequestHelpers::Get(kUrl, 3, late.Token());
  Step();
  EXPECT_EQ(fake().pendingCount(), 1);
  late.Cancel();
  Step();
  EXPECT_TRUE(during.IsCanceled());
  EXPECT_EQ(fake().pendingCount(), 0);
  EXPECT_EQ(fake().requests().size(), 1u);
  EXPECT_EQ(ErrorCount(), 0);
}

}  // namespace
