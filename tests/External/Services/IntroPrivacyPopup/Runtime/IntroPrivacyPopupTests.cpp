#include <gtest/gtest.h>

#include "External/Services/IntroPrivacyPopup/Runtime/IntroPrivacyPopup.hpp"
#include "External/Services/IntroPrivacyPopup/Runtime/RegisterIntroPrivacyPopup.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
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

}  // namespace
