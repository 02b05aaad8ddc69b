#include <gtest/gtest.h>

#include "External/Services/PromoPopup/Runtime/PromoPopup.hpp"
#include "External/Services/PromoPopup/Runtime/RegisterPromoPopup.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/preferences/Preferences.hpp"
#include "engine/testing/SceneBuilder.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

class PromoPopupTest : public Engine::Testing::WorldTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override { RegisterPromoPopupComponents(registry); }
  PromoPopup* MakePopup() {
    Engine::Testing::SceneBuilder b;
    auto& node = b.Object("Promo").Inactive().Add<PromoPopup>();
    b.Build();
    return node.component<PromoPopup>();
  }
};

TEST_F(PromoPopupTest, TheStartUpRuleFollowsTheShowAtFlagsAndEveryShowingIsCounted) {
  PromoPopup* popup = MakePopup();
  PromoPopup::Init never(Engine::Handle<PromoPopup>(popup), {}, PromoPopup::ButtonType::Continue, true,
                         PromoPopup::ShowAt::Never, {});
  EXPECT_EQ(popup->buttonType, PromoPopup::ButtonType::Continue);
  EXPECT_TRUE(popup->showButtonVisual);
  EXPECT_FALSE(never.ShowAtStartupIfNeeded());
  EXPECT_FALSE(popup->gameObject()->activeSelf());

  PromoPopup::Init atStartup(Engine::Handle<PromoPopup>(popup), {}, PromoPopup::ButtonType::Close, false,
                             PromoPopup::ShowAt::Startup, {});
  EXPECT_TRUE(atStartup.ShowAtStartupIfNeeded());
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  atStartup.Show();
  EXPECT_EQ(Engine::Preferences::GetInt("promo_popup_shown_amount", 0), 2);
}

}  // namespace
