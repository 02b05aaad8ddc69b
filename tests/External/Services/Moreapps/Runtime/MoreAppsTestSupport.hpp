#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "External/Services/Analytics/Runtime/AnalyticsManager.hpp"
#include "External/Services/Localizedtext/Runtime/LanguageManager.hpp"
#include "External/Services/Localizedtext/Runtime/RegisterLocalization.hpp"
#include "External/Services/Moreapps/Runtime/MAServicesData.hpp"
#include "External/Services/Moreapps/Runtime/MoreApps.hpp"
#include "External/Services/Moreapps/Runtime/MoreAppsIcon.hpp"
#include "External/Services/Moreapps/Runtime/RegisterMoreapps.hpp"
#include "engine/core/Application.hpp"
#include "engine/files/Files.hpp"
#include "engine/http/FakeHttp.hpp"
#include "engine/images/Images.hpp"
#include "engine/preferences/Preferences.hpp"
#include "support/Utf16.hpp"
#include "tests/External/Services/Kidlock/Runtime/KidLockTestSupport.hpp"

namespace MoreAppsTesting {

// Standard Base64 with padding, as the feed server writes it.
inline std::string Base64(const std::string& bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t n = std::min<size_t>(3, bytes.size() - i);
    uint32_t chunk = 0;
    for (size_t k = 0; k < 3; ++k) chunk = chunk << 8 | (k < n ? static_cast<uint8_t>(bytes[i + k]) : 0u);
    for (size_t k = 0; k < 4; ++k) text += k <= n ? kAlphabet[(chunk >> (18 - 6 * k)) & 63] : '=';
  }
  return text;
}

// A PNG of the size, as bytes in a string.
inline std::string Png(int32_t width, int32_t height) {
  std::vector<uint8_t> png = Engine::Images::EncodePng(
      {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 120)});
  return {png.begin(), png.end()};
}

// A language table in the localization format as the feed sends it: UTF-16 little-endian in Base64.
inline std::string LanguagesOf(const nlohmann::json& rows) {
  const std::u16string units = Support::Utf16::ToUtf16(nlohmann::json{{"Languages", rows}}.dump());
  std::string bytes;
  for (char16_t unit : units) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return Base64(bytes);
}

// A reply of the app-list feed whose featured app is "Featured" and whose further apps are named by
// `names`; every picture is downloaded from "https://pictures.test/<name>.png" unless made inline.
inline nlohmann::json AppsReply(const std::vector<std::string>& names) {
  nlohmann::json apps = nlohmann::json::array();
  for (const std::string& name : names)
    apps.push_back({{"Name", name},
                    {"DescriptionKey", name + "_Description"},
                    {"IconUrl", "https://pictures.test/" + name + ".png"},
                    {"IconBinary", ""},
                    {"ClickUrl", "https://store.test/" + name},
                    {"VideoUrl", "video_" + name}});
  return {{"CurAppName", "PlayHouse"},
          {"CurOs", "Android"},
          {"MainBannerAppName", "Featured"},
          {"MainBannerAppDescriptionKey", "Featured_Description"},
          {"RateUrl", "market://details?id=play.house"},
          {"MainBannerImageUrl", "https://pictures.test/Main.png"},
          {"MainBannerImageBinary", ""},
          {"MainBannerIconUrl", "https://pictures.test/MainIcon.png"},
          {"MainBannerIconBinary", ""},
          {"MainBannerClickUrl", "https://store.test/Featured"},
          {"MainBannerVideoUrl", "featured-video"},
          {"AppList", apps},
          {"Languages", ""}};
}

// The shipped page and icon with the shell's services, the gate, a language manager and a started
// analytics sink; the feed's server is FakeHttp under the shipped "MoreAppsData" addresses. Tests
// arrange the server and the stored data first, then make the page and the icon.
class MoreAppsTest : public KidLockTesting::KidLockTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    KidLockTest::RegisterComponents(registry);
    RegisterLocalizationComponents(registry);
    RegisterMoreappsComponents(registry);
  }
  void SetUp() override {
    KidLockTest::SetUp();
    Engine::GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
    languages = Engine::GameObject::Create("LanguageManager")->AddComponent<LanguageManager>();
  }

  // The shipped "MoreAppsData", read on first use.
  const MaServicesDataJson& Config() {
    if (!config) {
      const MaServicesDataJson* data = MAServicesData::GetData();
      if (data == nullptr) ADD_FAILURE() << "no MoreAppsData";
      config = data != nullptr ? *data : MaServicesDataJson{};
    }
    return *config;
  }

  Engine::Ports::FakeHttp& fake() { return Engine::Ports::FakeHttp::Current(); }
  void ServeVersion(const std::string& version) { fake().Get(Config().MoreAppsVersionUrl, HttpReply::Ok(version)); }
  void ServeReply(const nlohmann::json& reply) {
    fake().Route("POST", Config().MoreAppsLink, HttpReply::Ok(reply.dump()));
  }
  // Every picture of the reply from its address, each answered after `frames` frames.
  void ServePictures(const nlohmann::json& reply, int32_t frames = 1) {
    fake().Get(reply["MainBannerImageUrl"], HttpReply::Ok(Png(64, 32), frames));
    fake().Get(reply["MainBannerIconUrl"], HttpReply::Ok(Png(16, 16), frames));
    for (const auto& app : reply["AppList"]) fake().Get(app["IconUrl"], HttpReply::Ok(Png(8, 8), frames));
  }
  // What an earlier run stored for the version: the reply, the version and the pictures of its folder.
  void StoreVersion(const std::string& version, const nlohmann::json& reply) {
    Engine::Preferences::SetString("MoreAppsInfo", reply.dump());
    Engine::Preferences::SetString("MoreAppsVersion", version);
    std::vector<std::string> names{"Main", "MainIcon"};
    for (const auto& app : reply["AppList"]) names.push_back(app["Name"]);
    for (const std::string& name : names) WritePicture(version, name);
  }
  void WritePicture(const std::string& version, const std::string& name) {
    const std::string png = Png(8, 8);
    ASSERT_TRUE(Engine::Files::CreateDirectory(Folder(version)));
    ASSERT_TRUE(
        Engine::Files::WriteAllBytes(Folder(version) + name + ".png", std::vector<uint8_t>(png.begin(), png.end())));
  }
  std::string Folder(const std::string& version) const { return dataFolder().string() + "/MoreApps/" + version + "/"; }

  // The shipped page under the GUI parent, behind the gate; it starts on the next frame.
  MoreApps* MakePage() {
    page = FromContent("MoreApps")->GetComponent<MoreApps>();
    page->kidLock = KidLockRef(gate);
    return page;
  }
  MoreAppsIcon* MakeIcon() {
    icon = FromContent("MoreAppsIcon")->GetComponent<MoreAppsIcon>();
    return icon;
  }
  // Whether the icon has started and "Creator" no longer hides it.
  bool IconShown() {
    return elements_->m_Permissions.ContainsKey("MoreAppsIcon") &&
           !elements_->m_Permissions["MoreAppsIcon"].Contains("Creator");
  }
  void WaitForTheApps() {
    StepUntil([this] { return page->m_AppsLoaded; }, 400, "the page to be filled");
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> names;
    for (int32_t i = 0; i < page->m_BannerParent->childCount(); ++i)
      names.push_back(page->m_BannerParent->GetChild(i)->name());
    return names;
  }
  MoreAppsButton* Row(const std::string& name) const {
    Engine::Transform* row = page->m_BannerParent->Find(name);
    return row != nullptr ? row->GetComponent<MoreAppsButton>() : nullptr;
  }
  std::vector<std::string> Events() {
    std::vector<std::string> names;
    for (const auto& event : ports().analytics->events()) names.push_back(event.name);
    return names;
  }
  std::vector<const Engine::Ports::FakeHttp::RecordedRequest*> Requests(const std::string& method) {
    std::vector<const Engine::Ports::FakeHttp::RecordedRequest*> found;
    for (const auto& request : fake().requests())
      if (request.method == method) found.push_back(&request);
    return found;
  }
  // Opens the page and waits for its slide to end.
  void OpenThePage() {
    page->OpenStore();
    StepUntil([this] { return page->m_Dialog->localPosition() == Engine::Vector3(0, 0, 0); }, 400, "the page's slide");
  }

  using HttpReply = Engine::Ports::FakeHttp::Reply;
  std::optional<MaServicesDataJson> config;
  LanguageManager* languages = nullptr;
  MoreApps* page = nullptr;
  MoreAppsIcon* icon = nullptr;
};

}  // namespace MoreAppsTesting
