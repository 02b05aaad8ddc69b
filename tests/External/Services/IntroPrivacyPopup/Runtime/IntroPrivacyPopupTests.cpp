#include <gtest/gtest.h>

#include "External/Services/IntroPrivacyPopup/Runtime/IntroPrivacyPopup.hpp"
#include "External/Services/IntroPrivacyPopup/Runtime/RegisterIntroPrivacyPopup.hpp"
#include "External/Services/Utils/Runtime/persistence/CachedTexture.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/http/FakeHttp.hpp"
#include "engine/images/Images.hpp"
#include "engine/preferences/Preferences.hpp"
#include "engine/testing/SceneBuilder.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

class IntroPrivacyPopupTest : public Engine::Testing::WorldTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override { RegisterIntroPrivacyPopupComponents(registry); }
};

TEST_F(IntroPrivacyPopupTest, ClosingStoresTheFlagRunsTheActionOnceAndDestroysTheNotice) {
  Engine::Testing::SceneBuilder b;
  auto& node = b.Object("Notice").Inactive().Add<IntroPrivacyPopup>();
  b.Build();
  auto* notice = node.component<IntroPrivacyPopup>();
  Engine::Handle<Engine::GameObject> noticeObject(node.gameObject());
  EXPECT_FALSE(IntroPrivacyPopup::wasShown()->value());

  int closed = 0;
  notice->Initialize(nullptr).Show([&] { ++closed; });
  EXPECT_TRUE(node.gameObject()->activeSelf());
  EXPECT_EQ(closed, 0);
  notice->Close();
  notice->Close();
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(IntroPrivacyPopup::wasShown()->value());
  EXPECT_EQ(Engine::Preferences::GetInt("introPrivacyPopupShown", 0), 1);
  Step();
  EXPECT_FALSE(noticeObject);
}

TEST_F(IntroPrivacyPopupTest, APictureIdNamingTheFlagDoesNotHideTheNoticeOnAFirstStart) {
  // The version whose stored form is the integer 1, which reads as "shown".
  constexpr uint32_t kVersion = 0x80000001u;
  const std::string url = "https://cdn.test/p.png";
  std::vector<uint8_t> png = Engine::Images::EncodePng({1, 1, std::vector<uint8_t>(4, 9)});
  Engine::Ports::FakeHttp::Current().Get(url, Engine::Ports::FakeHttp::Reply::Ok(std::string(png.begin(), png.end())));
  auto* cache = Quillon::Services::Utils::CachedTexture::GetOrCreate("introPrivacyPopupShown");
  ASSERT_NE(cache, nullptr);
  auto load = cache->LoadAndCache({"introPrivacyPopupShown", url, kVersion}, {}, {});
  StepUntil([] { return Engine::Preferences::saveCount() > 0; }, 30, "the picture's version is stored");
  EXPECT_FALSE(Engine::Preferences::HasKey("introPrivacyPopupShown"));
  EXPECT_FALSE(IntroPrivacyPopup::wasShown()->value());
}

}  // namespace
