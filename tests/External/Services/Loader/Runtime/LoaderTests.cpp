/*
 * Checks that the loader's overlay opens on request, and closes when the cross-promotion event
 * fires while the component is enabled. The fixture builds a scene whose inactive child serves as
 * the overlay, and the tests judge the loader by that child's active flag and by the event's
 * listener count.
 */
#include "External/Services/Loader/Runtime/Loader.hpp"

#include <gtest/gtest.h>

#include "External/Services/Ads/Runtime/CrossPromoInterstitial.hpp"
#include "External/Services/Loader/Runtime/RegisterLoader.hpp"
#include "engine/testing/SceneBuilder.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

class LoaderTest : public Engine::Testing::WorldTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override { RegisterLoaderComponents(registry); }
  void SetUp() override {
    WorldTest::SetUp();
    Engine::Testing::SceneBuilder b;
    auto& root = b.Object("Loader").Add<Loader>();
    auto& overlay = root.Child("Root").Inactive();
    b.Build();
    loader = root.component<Loader>();
    loader->m_Root = overlay.gameObject();
  }
  // Dereferences m_Root, so a test that clears the root must not call it.
  bool IsOpen() const { return loader->m_Root->activeSelf(); }

  Loader* loader = nullptr;
};

TEST_F(LoaderTest, AnOpenLoaderClosesWhenACrossPromotionCardOpensWhileItIsEnabled) {
  EXPECT_EQ(Loader::Instance().get(), loader);
  loader->Open();
  EXPECT_TRUE(IsOpen());
  Quillon::Services::Ads::CrossPromoInterstitial::onAdOpened().Invoke();
  EXPECT_FALSE(IsOpen());

  loader->Open();
  loader->set_enabled(false);
  Quillon::Services::Ads::CrossPromoInterstitial::onAdOpened().Invoke();
  EXPECT_TRUE(IsOpen()) << "a disabled loader ignores the event";
  loader->set_enabled(true);
  Quillon::Services::Ads::CrossPromoInterstitial::onAdOpened().Invoke();
  EXPECT_FALSE(IsOpen());
  // Still 1 after disabling and enabling: the round trip adds no second subscription.
  EXPECT_EQ(1, Quillon::Services::Ads::CrossPromoInterstitial::onAdOpened().Count());

  Engine::Object::Destroy(loader->gameObject());
  Step();
  EXPECT_EQ(0, Quillon::Services::Ads::CrossPromoInterstitial::onAdOpened().Count()) << "a destroyed loader leaves the event";
}

TEST_F(LoaderTest, ALoaderWithoutItsOverlayDoesNothing) {
  // Nothing is asserted; the test passes when all three calls get through with a null root.
  loader->m_Root = nullptr;
  loader->Open();
  loader->Close();
  Quillon::Services::Ads::CrossPromoInterstitial::onAdOpened().Invoke();
}

}  // namespace
