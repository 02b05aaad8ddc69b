/*
 * Runs the more-apps page and icon against a real HTTP server on the loopback address, from the
 * version request to the pictures on disk. The server answers on threads of its own while the test
 * alternates short sleeps with frames, so replies get real time to arrive. The resource file
 * carries the server's links and is added before the page and icon are made.
 */
#include <httplib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/WorldConfig.hpp"
#include "engine/http/CurlTransport.hpp"
#include "engine/scenes/Content.hpp"
#include "tests/External/Services/Moreapps/Runtime/MoreAppsTestSupport.hpp"

namespace MoreAppsTesting {
namespace {

// The feed server on an ephemeral port of 127.0.0.1: version "21", an app list of two apps whose
// pictures it serves, and an icon.
class FeedServer {
 public:
  // The handlers are registered before the listening thread starts. They read port_ only when a
  // request comes in, so it may be assigned after them.
  FeedServer() {
    server_.Get("/version",
                [](const httplib::Request&, httplib::Response& res) { res.set_content("21", "text/plain"); });
    server_.Post("/apps", [this](const httplib::Request& req, httplib::Response& res) {
      Record(req.get_param_value("text"));
      nlohmann::json reply = AppsReply({"Farm", "School"});
      reply["MainBannerImageUrl"] = Url("/pictures/Main.png");
      reply["MainBannerIconUrl"] = Url("/pictures/MainIcon.png");
      for (auto& app : reply["AppList"]) app["IconUrl"] = Url("/pictures/" + app["Name"].get<std::string>() + ".png");
      res.set_content(reply.dump(), "application/json");
    });
    server_.Get(R"(/pictures/(\w+)\.png)",
                [](const httplib::Request&, httplib::Response& res) { res.set_content(Png(12, 12), "image/png"); });
    // The icon is 30 by 20, unlike the 12 by 12 pictures, so the size check in the test can tell
    // that this image was used.
    server_.Post("/icon", [this](const httplib::Request& req, httplib::Response& res) {
      Record(req.get_param_value("text"));
      res.set_content(nlohmann::json{{"IconBinary", Base64(Png(30, 20))}}.dump(), "application/json");
    });
    // Binding is separate from listening so that the port chosen by the system is known before any
    // link is built.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~FeedServer() {
    // Stopping makes the listen call return; without it the join would wait forever.
    server_.stop();
    thread_.join();
  }
  FeedServer(const FeedServer&) = delete;
  FeedServer& operator=(const FeedServer&) = delete;

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  std::vector<std::string> requestTexts() {
    // Handlers add texts on server threads while the test reads, so a copy is returned under the
    // lock.
    std::lock_guard<std::mutex> lock(mutex_);
    return texts_;
  }

 private:
  void Record(const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    texts_.push_back(text);
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::vector<std::string> texts_;
};

class MoreAppsEndToEndTest : public MoreAppsTest {
 protected:
  Engine::WorldConfig MakeConfig() override {
    Engine::WorldConfig config = MoreAppsTest::MakeConfig();
    // Replaces the transport of the base configuration, so requests go over real sockets.
    config.httpTransport = std::make_shared<Engine::Ports::CurlTransport>();
    return config;
  }
  // Steps frames in real time until the predicate holds (at most 20 s).
  bool StepInRealTimeUntil(const std::function<bool()>& predicate) {
    for (int i = 0; i < 4000 && !predicate(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Step();
    }
    return predicate();
  }

  // A fixture member is constructed before SetUp and destroyed after TearDown, so the server is
  // there for as long as the world can send requests.
  FeedServer server_;
};

TEST_F(MoreAppsEndToEndTest, TheFeedIsDownloadedStoredAndShownOverHttp) {
  Engine::Content::current().AddFile("Resources/MoreAppsData.json",
                                     nlohmann::json{{"MoreAppsIconLink", server_.Url("/icon")},
                                                    {"MoreAppsVersionUrl", server_.Url("/version")},
                                                    {"MoreAppsLink", server_.Url("/apps")},
                                                    {"MoreAppsName", "PlayHouse"}}
                                         .dump());
  MakePage();
  MakeIcon();
  ASSERT_TRUE(StepInRealTimeUntil([this] { return page->m_AppsLoaded && IconShown(); }))
      << "the page and the icon are set up";
  EXPECT_EQ((std::vector<std::string>{"Farm", "School"}), Rows());
  EXPECT_EQ("21", MoreAppsBase::GetCachedVersion());
  EXPECT_EQ("21", MoreAppsIconBase::GetCachedVersion());
  for (const char* name : {"Main", "MainIcon", "Farm", "School"})
    EXPECT_TRUE(Engine::Files::Exists(Folder("21") + name + ".png")) << name;
  EXPECT_EQ(Engine::Vector2(30, 20), icon->m_Sprite->rectTransform()->sizeDelta());
  const std::string body = R"({"AppName":"PlayHouse","OS":"Android"})";
  // Page and icon each post once with the same body, so the order in which they arrive does not
  // matter.
  EXPECT_EQ((std::vector<std::string>{body, body}), server_.requestTexts());
}

}  // namespace
}  // namespace MoreAppsTesting
