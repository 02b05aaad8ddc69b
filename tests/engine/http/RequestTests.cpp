/*
 * Checks requests at the level game code uses them, with a scripted fake in place of the network.
 * A test registers replies by method and URL, sends, and steps frames; the fake hands over each
 * reply at the begin of a later frame and records what was sent, so timing can be checked to the
 * exact frame. Pictures need a further frame, because their bytes are decoded on the pool after
 * the answer arrives. The last fixture swaps the fake for a transport that fails every request.
 */
#include "engine/http/Request.hpp"

#include <gtest/gtest.h>

#include "engine/async/Phase.hpp"
#include "engine/core/Time.hpp"
#include "engine/http/FakeHttp.hpp"
#include "engine/http/LegacyRequest.hpp"
#include "engine/http/OfflineHttp.hpp"
#include "engine/images/Images.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

using Ports::FakeHttp;

class HttpRequestTest : public Testing::WorldTest {
 protected:
  FakeHttp& fake() { return FakeHttp::Current(); }
};

// Makes a real PNG with all channels at 128, returned as a string because that is how the fake
// takes reply bodies.
std::string PngOf(int width, int height) {
  Images::ImageData image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 128)};
  std::vector<uint8_t> png = Images::EncodePng(image);
  return std::string(png.begin(), png.end());
}

TEST_F(HttpRequestTest, FakeDeliversARoutedReplyNFramesLaterAtAFrameBeginAndRecordsTheRequest) {
  // The 3 is the delay in frames, counted from the frame in which the request is sent.
  FakeHttp::Reply reply = FakeHttp::Reply::Ok("body", 3);
  reply.headers = {{"Content-Type", "text/plain"}};
  fake().Get("https://feed.test/v", reply);
  // Moves the world to frame 1, so the reply is due at 1 + 3 = 4, and the recorded frame can be
  // told from a default of 0.
  Step();
  Http::Request request = Http::Request::Get("https://feed.test/v");
  request.SetRequestHeader("X-Kind", "feed");
  std::shared_ptr<HttpOperation> operation = request.Send();

  int32_t doneAtFrame = -1;
  // The lambda captures nothing and takes its data as parameters, because a coroutine copies
  // parameters into its frame. Captures would belong to the temporary lambda, which is gone by the
  // time the coroutine resumes.
  [](std::shared_ptr<HttpOperation> op, int32_t* frame) -> Task<void> {
    co_await *op;
    *frame = Time::frameCount();
  }(operation, &doneAtFrame)
                                    .Forget();
  // Frames 2 and 3 pass, one short of the reply.
  StepFrames(2);
  EXPECT_FALSE(request.isDone());
  EXPECT_TRUE(operation->keepWaiting());  // a routine yielding it still waits
  Step();  // frame 4 = 1 + 3
  EXPECT_TRUE(request.isDone());
  EXPECT_FALSE(operation->keepWaiting());
  EXPECT_EQ(doneAtFrame, 4);
  EXPECT_EQ(request.text(), "body");
  EXPECT_EQ(request.GetResponseHeader("content-type"), "text/plain");

  ASSERT_EQ(fake().requests().size(), 1u);
  const FakeHttp::RecordedRequest& recorded = fake().requests()[0];
  EXPECT_EQ(recorded.method, "GET");
  EXPECT_EQ(recorded.url, "https://feed.test/v");
  EXPECT_EQ(recorded.headers, (std::vector<Ports::HttpHeader>{{"X-Kind", "feed"}}));
  EXPECT_EQ(recorded.body, "");
  EXPECT_EQ(recorded.frame, 1);
}

TEST_F(HttpRequestTest, FakeRoutesFailTimeOutNeverAnswerAndRunInTurn) {
  // A route with several replies hands out one per request, in order. The loop below uses up the
  // first three, and the request after it gets the one that does not answer.
  fake().Route("POST", "https://feed.test/p",
               {FakeHttp::Reply::Failure(HttpResult::ConnectionError, "Cannot connect"), FakeHttp::Reply::TimeOut(),
                FakeHttp::Reply::Status(500), FakeHttp::Reply::Never()});
  struct Expected {
    HttpResult result;
    std::string error;
  };
  std::vector<Expected> expected{{HttpResult::ConnectionError, "Cannot connect"},
                                 {HttpResult::ConnectionError, "Request timeout"},
                                 {HttpResult::ProtocolError, "HTTP/1.1 500 Internal Server Error"}};
  for (const Expected& e : expected) {
    Http::Request request = Http::Request::PostForm("https://feed.test/p", {{"text", "a b"}});
    request.Send();
    Step();
    ASSERT_TRUE(request.isDone());
    EXPECT_EQ(request.result(), e.result);
    EXPECT_EQ(request.error(), e.error);
  }
  EXPECT_EQ(fake().requests().back().body, "text=a+b");
  Http::Request never = Http::Request::PostForm("https://feed.test/p", {});
  never.Send();
  StepFrames(50);
  EXPECT_FALSE(never.isDone());
  EXPECT_EQ(fake().pendingCount(), 1);
  // Disposing a request in flight ends it and withdraws it from the transport, as the pending
  // count shows.
  never.Dispose();
  EXPECT_TRUE(never.isDone());
  EXPECT_EQ(fake().pendingCount(), 0);

  Http::Request unrouted = Http::Request::Get("https://feed.test/none");
  unrouted.Send();
  Step();
  // A URL without a route is answered with 404 rather than left hanging.
  EXPECT_EQ(unrouted.responseCode(), 404);
}

// A request is good for one Send. Headers are frozen from then on, since a change could no longer
// reach the transport, and Dispose rules out a first Send too.
TEST_F(HttpRequestTest, ASentOrDisposedRequestCannotBeSentAgain) {
  Http::Request request = Http::Request::Get("https://feed.test/x");
  request.Send();
  EXPECT_THROW(request.Send(), Support::InvalidOperationException);
  EXPECT_THROW(request.SetRequestHeader("A", "b"), Support::InvalidOperationException);
  Http::Request disposed = Http::Request::Get("https://feed.test/x");
  disposed.Dispose();
  EXPECT_THROW(disposed.Send(), Support::InvalidOperationException);
}

TEST_F(HttpRequestTest, AHeaderThatWouldBreakItsLineFailsTheRequestAndNothingIsSent) {
  fake().Get("http://feed.test/h", FakeHttp::Reply::Ok("body"));
  struct Case {
    std::string name, value, error;
  };
  const std::string badName =
      "Refused to send the request: a header name is empty or holds a character other than letters, digits and "
      "!#$%&'*+-.^_`|~.";
  // CR or LF in a name or value would end the header line early and let the rest pass as a header
  // of its own. The NUL cases give their length, since a string built from the bare literal would
  // stop at the NUL. The last name fails because its non-ASCII letters are outside the permitted
  // set.
  std::vector<Case> cases{
      {"X-Kind", "a\r\nAuthorization: Basic dXNlcjpwYXNz",
       "Refused to send the request: the value of the header \"X-Kind\" holds CR, LF or NUL."},
      {"X-Kind", "a\nb", "Refused to send the request: the value of the header \"X-Kind\" holds CR, LF or NUL."},
      {"X-Kind", std::string("a\0b", 3),
       "Refused to send the request: the value of the header \"X-Kind\" holds CR, LF or NUL."},
      {"X-Kind: a\r\nAuthorization", "b", badName},
      {"X Kind", "b", badName},
      {"", "b", badName},
      {std::string("X\0", 2), "b", badName},
      {"X-Grüße", "b", badName},
  };
  for (const Case& c : cases) {
    Http::Request request = Http::Request::Get("http://feed.test/h");
    // A valid header beside the bad one: a single bad header is enough to fail the whole request.
    request.SetRequestHeader("Accept", "*/*");
    request.SetRequestHeader(c.name, c.value);
    std::shared_ptr<HttpOperation> operation = request.Send();
    EXPECT_FALSE(request.isDone()) << "the failure shows at the next frame begin, as every answer";
    Step();
    ASSERT_TRUE(request.isDone());
    EXPECT_FALSE(operation->keepWaiting());
    EXPECT_EQ(request.result(), HttpResult::ConnectionError);
    EXPECT_EQ(request.error(), c.error);
  }
  // The URL has a route, so an empty record means the requests were stopped before they reached
  // the transport.
  EXPECT_TRUE(fake().requests().empty());

  Http::Request fine = Http::Request::Get("http://feed.test/h");
  // Values are checked less strictly than names: tabs, quotes and non-ASCII bytes pass through.
  fine.SetRequestHeader("X-Token_1.2~!#$%&'*+^`|", "any value\twith tab, \"quotes\" and \xC3\xBC");
  fine.Send();
  Step();
  EXPECT_EQ(fine.result(), HttpResult::Success);
  EXPECT_EQ(fake().requests().size(), 1u);
}

TEST_F(HttpRequestTest, TextReplacesInvalidUtf8) {
  // The literal is split because a hex escape takes as many hex digits as follow, and 'b' is one
  // of them.
  fake().Get("https://feed.test/t", FakeHttp::Reply::Ok("a\xFF" "b"));
  Http::Request request = Http::Request::Get("https://feed.test/t");
  request.Send();
  Step();
  EXPECT_EQ(request.text(), "a\xEF\xBF\xBD" "b");
}

TEST_F(HttpRequestTest, GetTextureDecodesOnThePoolIntoANewTexture) {
  fake().Get("https://feed.test/p.png", FakeHttp::Reply::Ok(PngOf(5, 4)));
  fake().Get("https://feed.test/bad.png", FakeHttp::Reply::Ok("not a picture"));
  // Passing true gives up reading the pixels on the CPU, which shows below as isReadable being
  // false.
  Http::Request good = Http::GetTexture("https://feed.test/p.png", true);
  Http::Request bad = Http::GetTexture("https://feed.test/bad.png");
  good.Send();
  bad.Send();
  Step();  // the answers arrive; decoding starts
  EXPECT_FALSE(good.isDone());
  Step();  // decoded
  ASSERT_TRUE(good.isDone());
  EXPECT_EQ(good.result(), HttpResult::Success);
  ASSERT_NE(good.texture(), nullptr);
  EXPECT_EQ(good.texture()->width(), 5);
  EXPECT_EQ(good.texture()->height(), 4);
  EXPECT_FALSE(good.texture()->isReadable());
  ASSERT_TRUE(bad.isDone());
  EXPECT_EQ(bad.result(), HttpResult::DataProcessingError);
  EXPECT_EQ(bad.texture(), nullptr);
  // The download itself worked, so the failure is reported as a data processing error with the
  // decoder's reason.
  EXPECT_NE(bad.error().find("not a PNG or JPEG"), std::string::npos);
}

TEST_F(HttpRequestTest, TheLegacyRequestStartsAtConstructionAndDecodesItsPictureOnThePool) {
  fake().Get("https://feed.test/p.png", FakeHttp::Reply::Ok(PngOf(3, 3)));
  auto download = Http::LegacyRequest::GetPicture("https://feed.test/p.png");
  // Recorded without a Send or a Step: constructing the request is what sends it.
  EXPECT_EQ(fake().requests().size(), 1u);
  EXPECT_TRUE(download->keepWaiting());
  Step();
  EXPECT_FALSE(download->bytes().empty());
  EXPECT_TRUE(download->keepWaiting());  // the body is being decoded on the pool
  Step();
  EXPECT_FALSE(download->keepWaiting());
  EXPECT_EQ(download->error(), "");
  Texture2D texture(1, 1, TextureFormat::RGB24);
  // The pixels were decoded beforehand, so this call just fills the texture, which is resized from
  // 1 x 1 to 3 x 3.
  EXPECT_TRUE(download->LoadImageIntoTexture(texture));
  EXPECT_EQ(texture.width(), 3);
  download->Dispose();
  EXPECT_TRUE(download->bytes().empty());

  // Other requests decode nothing: a picture needs GetPicture.
  fake().Get("https://feed.test/q.png", FakeHttp::Reply::Ok(PngOf(2, 2)));
  Http::LegacyRequest plain("https://feed.test/q.png");
  Step();
  EXPECT_TRUE(plain.isDone());
  // The body is a valid PNG, yet nothing was decoded for it. The texture keeps its width of 3 from
  // the earlier load.
  EXPECT_FALSE(plain.LoadImageIntoTexture(texture));
  EXPECT_EQ(texture.width(), 3);

  Http::LegacyRequest missing("https://feed.test/none", {{"text", "x"}});
  Step();
  EXPECT_EQ(missing.error(), "HTTP/1.1 404 Not Found");
  EXPECT_FALSE(missing.LoadImageIntoTexture(texture));
}

// A body that cannot be decoded does not turn the download into an error: the text stays
// available, and the reason goes to the console as a warning. This differs from GetTexture, where
// the same body fails the request.
TEST_F(HttpRequestTest, ALegacyPictureRequestWhoseBodyIsNoPictureStillDownloads) {
  fake().Get("https://feed.test/p.png", FakeHttp::Reply::Ok("not a picture"));
  auto download = Http::LegacyRequest::GetPicture("https://feed.test/p.png");
  StepUntil([&] { return download->isDone(); }, 5, "the download ends");
  EXPECT_EQ(download->error(), "");
  EXPECT_EQ(download->text(), "not a picture");
  Texture2D texture(1, 1, TextureFormat::RGB24);
  EXPECT_FALSE(download->LoadImageIntoTexture(texture));
  EXPECT_TRUE(console().Contains(ConsoleLevel::Warning, "not a PNG or JPEG"));
}

class OfflineHttpTest : public Testing::WorldTest {
 protected:
  // The transport is chosen in the world's configuration, before the world exists, so the test
  // body needs no setup of its own.
  WorldConfig MakeConfig() override {
    WorldConfig config = WorldTest::MakeConfig();
    config.httpTransport = std::make_shared<Ports::OfflineHttp>();
    return config;
  }
};

TEST_F(OfflineHttpTest, EveryRequestFailsAtTheNextFrame) {
  Http::Request request = Http::Request::Get("https://feed.test/x");
  request.Send();
  // Being offline still keeps the rule that a result arrives with a frame and not during Send.
  EXPECT_FALSE(request.isDone());
  Step();
  ASSERT_TRUE(request.isDone());
  EXPECT_EQ(request.result(), HttpResult::ConnectionError);
}

}  // namespace
}  // namespace Engine
