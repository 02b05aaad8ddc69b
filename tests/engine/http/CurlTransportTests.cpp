/*
 * Runs the curl transport against a real HTTP server inside the test process, so that status
 * codes, headers, redirects, timeouts and size limits pass through actual sockets. Each test has
 * its own server, and its world is configured with the curl transport. Transfers take real time
 * while their results are delivered by frames, so the tests alternate short sleeps with Step until
 * the request is done. The server's count of answered requests shows when a request was refused
 * before it left the client.
 */
#include "engine/http/CurlTransport.hpp"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/http/Request.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

// A loopback server in the test binary, on an ephemeral port of 127.0.0.1.
class LoopbackServer {
 public:
  // Routes are registered before the server starts to listen. The port is bound on this thread, so
  // port_ is known before the listening thread exists, and the constructor returns once the server
  // is running; a test can connect at once.
  LoopbackServer() {
    server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("X-Answer", "42");
      res.set_content("hello body", "text/plain");
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("not here", "text/plain");
    });
    server_.Get("/echo-header", [this](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("X-Token"), "text/plain");
    });
    server_.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
    });
    server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      res.set_content("late", "text/plain");
    });
    server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      // 33 MiB is 34603008 bytes, one MiB above the limit of 33554432. This reply states its
      // length up front.
      res.set_content(std::string(size_t{33} << 20, 'x'), "application/octet-stream");
    });
    server_.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
      // Sends the same 33 MiB in chunks of 1 MiB without stating a total, so the client can notice
      // the excess just by counting what arrives. The count lives in the lambda's own capture,
      // which is why it is mutable.
      res.set_chunked_content_provider("application/octet-stream", [sent = size_t{0}](size_t, httplib::DataSink& sink) mutable {
        std::string chunk(size_t{1} << 20, 'y');
        if (sent >= (size_t{33} << 20)) {
          sink.done();
          return true;
        }
        sent += chunk.size();
        return sink.write(chunk.data(), chunk.size());
      });
    });
    server_.Get("/huge-header", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("X-Huge", std::string(200 * 1024, 'h'));
      res.set_content("body", "text/plain");
    });
    server_.Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    // Runs on the server's threads while the test reads the count, hence the atomic.
    server_.set_logger([this](const httplib::Request&, const httplib::Response&) { ++served_; });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // listen_after_bind returns after stop, so the join can finish. Destroying a thread that is
  // still joinable would terminate the process.
  ~LoopbackServer() {
    server_.stop();
    thread_.join();
  }
  std::string Url(std::string_view path) const { return "http://127.0.0.1:" + std::to_string(port_) + std::string(path); }
  int port() const { return port_; }
  int served() const { return served_; }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<int> served_{0};
};

class CurlTransportTest : public Testing::WorldTest {
 protected:
  WorldConfig MakeConfig() override {
    WorldConfig config = WorldTest::MakeConfig();
    config.httpTransport = std::make_shared<Ports::CurlTransport>();
    return config;
  }
  // Steps frames in real time until the request is done (at most 10 s).
  void Complete(const Http::Request& request) {
    // 2000 rounds of 5 ms make up the 10 s. The sleep gives the transfer real time, and the Step
    // delivers its outcome.
    for (int i = 0; i < 2000 && !request.isDone(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Step();
    }
    ASSERT_TRUE(request.isDone()) << request.url();
  }
  // Copies of a Request share one state: a caller that passes its request by value can read the
  // answer from its own copy afterwards.
  Http::Request SendAndWait(Http::Request request) {
    request.Send();
    Complete(request);
    return request;
  }

  LoopbackServer server_;
};

TEST_F(CurlTransportTest, GetAnswersTheBodyAndHeaders) {
  Http::Request request = Http::Request::Get(server_.Url("/hello"));
  std::shared_ptr<HttpOperation> operation = request.Send();
  EXPECT_FALSE(request.isDone());
  EXPECT_EQ(request.result(), HttpResult::InProgress);
  Complete(request);
  EXPECT_TRUE(operation->isDone());
  EXPECT_EQ(request.result(), HttpResult::Success);
  EXPECT_EQ(request.responseCode(), 200);
  EXPECT_EQ(request.error(), "");
  EXPECT_EQ(request.text(), "hello body");
  EXPECT_EQ(request.GetResponseHeader("x-answer"), "42");
  EXPECT_EQ(request.GetResponseHeader("X-None"), std::nullopt);
}

TEST_F(CurlTransportTest, PostFormSendsTheEncodedFieldAndHeadersArrive) {
  Http::Request post = SendAndWait(Http::Request::PostForm(server_.Url("/form"), {{"text", "{\"a\": 1} & more"}}));
  // The server echoes content type and raw body. Spaces become '+', while the braces, quotes,
  // colon and ampersand become %XX, so the '&' inside the value cannot start a second field.
  EXPECT_EQ(post.text(), "application/x-www-form-urlencoded|text=%7B%22a%22%3A+1%7D+%26+more");
  Http::Request get = Http::Request::Get(server_.Url("/echo-header"));
  get.SetRequestHeader("X-Token", "secret-value");
  SendAndWait(get);
  EXPECT_EQ(get.text(), "secret-value");
}

TEST_F(CurlTransportTest, StatusOfAnErrorIsAProtocolErrorWithItsCode) {
  Http::Request request = SendAndWait(Http::Request::Get(server_.Url("/missing")));
  EXPECT_EQ(request.result(), HttpResult::ProtocolError);
  EXPECT_EQ(request.responseCode(), 404);
  EXPECT_EQ(request.error(), "HTTP/1.1 404 Not Found");
  EXPECT_EQ(request.text(), "not here");
}

TEST_F(CurlTransportTest, OversizedHeadersAreReportedAsSuchNotAsLackOfMemory) {
  Http::Request sending = Http::Request::Get(server_.Url("/hello"));
  // The value is 2 << 20 = 2097152 bytes. With 7 for the name, 2 for the colon and space and 2 for
  // the line end, the header comes to the 2097163 bytes named in the error.
  sending.SetRequestHeader("X-Token", std::string(2 << 20, 't'));
  SendAndWait(sending);
  EXPECT_EQ(sending.result(), HttpResult::ConnectionError);
  EXPECT_NE(sending.error().find("The request headers are 2097163 bytes, above the 64 KiB"), std::string::npos)
      << sending.error();
  // The refusal came before any request was answered, so the limit on outgoing headers is enforced
  // on the client's side.
  EXPECT_EQ(server_.served(), 0);

  Http::Request receiving = SendAndWait(Http::Request::Get(server_.Url("/huge-header")));
  EXPECT_EQ(receiving.result(), HttpResult::DataProcessingError);
  EXPECT_EQ(receiving.error(), "The response headers are larger than the transport accepts (100 KiB a header line).");
}

TEST_F(CurlTransportTest, RedirectsAreFollowed) {
  Http::Request request = SendAndWait(Http::Request::Get(server_.Url("/redirect")));
  EXPECT_EQ(request.result(), HttpResult::Success);
  EXPECT_EQ(request.text(), "hello body");
}

TEST_F(CurlTransportTest, SlowRepliesAndRefusedConnectionsAreConnectionErrors) {
  Http::Request slow = Http::Request::Get(server_.Url("/slow"));
  // One second runs out before the 1500 ms that the handler sleeps.
  slow.set_timeout(1);
  SendAndWait(slow);
  EXPECT_EQ(slow.result(), HttpResult::ConnectionError);
  EXPECT_EQ(slow.error(), "Request timeout");

  int closedPort;
  {
    // Binds a free port and gives it up again at the end of the block, which leaves a port number
    // where nothing listens.
    LoopbackServer gone;
    closedPort = gone.port();
  }
  Http::Request refused = SendAndWait(Http::Request::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/"));
  EXPECT_EQ(refused.result(), HttpResult::ConnectionError);
  EXPECT_EQ(refused.error(), "Cannot connect to destination host");
}

TEST_F(CurlTransportTest, BodiesAbove32MiBAreDataProcessingErrors) {
  // The first path announces its length and the second does not, so both ways of noticing an
  // oversized body are covered. The partial body is dropped in either case.
  for (const char* path : {"/big", "/big-chunked"}) {
    Http::Request request = SendAndWait(Http::Request::Get(server_.Url(path)));
    EXPECT_EQ(request.result(), HttpResult::DataProcessingError) << path;
    EXPECT_EQ(request.error(), "The response body is larger than 32 MiB.") << path;
    EXPECT_TRUE(request.bytes().empty());
  }
}

TEST_F(CurlTransportTest, AnAuthorizationHeaderIsRefusedOverPlainHttp) {
  Http::Request request = Http::Request::Get(server_.Url("/hello"));
  request.SetRequestHeader("Authorization", "Basic c2VjcmV0");
  request.Send();
  EXPECT_FALSE(request.isDone());
  // Even a refusal made without any network traffic is delivered at a frame begin, not inside
  // Send.
  Step();
  ASSERT_TRUE(request.isDone());
  EXPECT_EQ(request.result(), HttpResult::ConnectionError);
  EXPECT_NE(request.error().find("Authorization header over plain http"), std::string::npos);
  // The message must not repeat the credentials, since error texts tend to end up in logs.
  EXPECT_EQ(request.error().find("c2VjcmV0"), std::string::npos);
  EXPECT_EQ(server_.served(), 0);
}

TEST_F(CurlTransportTest, AbortEndsTheRequestAtOnce) {
  Http::Request request = Http::Request::Get(server_.Url("/slow"));
  request.Send();
  // Abort finishes the request without a Step, unlike the other outcomes here, which wait for a
  // frame.
  request.Abort();
  EXPECT_TRUE(request.isDone());
  EXPECT_EQ(request.result(), HttpResult::ConnectionError);
  EXPECT_EQ(request.error(), "Request aborted");
}

}  // namespace
}  // namespace Engine
