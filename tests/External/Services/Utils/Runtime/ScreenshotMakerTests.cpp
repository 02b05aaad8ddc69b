/*
 * Checks pictures taken of a game object into a render texture by a hidden camera parked far from
 * the scene. There are two ways: move the item in front of that camera, scaled to fit its view, or
 * move the camera to the item; both must put back what they moved. A call returns a right value
 * holding the picture or a left one holding an error text. The pooled variant supplies the
 * textures itself and ties each to a tracker of the caller, which decides when the texture may be
 * lent again.
 */
#include "External/Services/Utils/Runtime/ScreenshotMaker.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/ScreenshotMakerWithPooledRenderTextures.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

using Engine::GameObject;
using Engine::RenderTexture;
using Engine::Vector3;
using Fablet::core::reactive::DisposableTracker;
using Quillon::Services::Utils::ScreenshotMaker;
using Quillon::Services::Utils::ScreenshotMakerWithPooledRenderTextures;

class ScreenshotTest : public Engine::Testing::WorldTest {
 protected:
  // An item under a parent at (3, 4, 5) drawing a sprite of 2 × 1 units, its pivot at the given point
  // of the sprite.
  GameObject* MakeItem(Engine::Vector2 pivot = {0.5f, 0.5f}, bool activeRenderer = true) {
    // The parent's offset makes local and world place differ: the item sits at world (4, 4, 5), so
    // tests can tell whether both parent and position were restored.
    parent_ = GameObject::Create("Shelf");
    parent_->transform()->set_position({3, 4, 5});
    GameObject* item = GameObject::Create("Teddy", parent_->transform());
    item->transform()->set_localPosition({1, 0, 0});
    GameObject* body = GameObject::Create("Body", item->transform());
    Engine::Texture2D* texture = Engine::Texture2D::New(200, 100);
    body->AddComponent<Engine::SpriteRenderer>()->set_sprite(Engine::Sprite::Create(texture, {0, 0, 200, 100}, pivot));
    body->SetActive(activeRenderer);
    return item;
  }

  GameObject* parent_ = nullptr;
};

// The camera's clear colour {0.18, 0.52, 1, 0} in bytes: 0.18 × 255 = 45.9 gives 46 and 0.52 × 255
// = 132.6 gives 133.
const Engine::Color32 kBackground(46, 133, 255, 0);

TEST_F(ScreenshotTest, TheMakerCreatesAHiddenOrthographicCamera) {
  ScreenshotMaker maker;
  const Engine::Camera& camera = *maker.screenshotCamera;
  EXPECT_EQ("ScreenshotCamera", camera.gameObject()->name());
  EXPECT_TRUE(camera.transform()->position().Equals({10000, 10000, 10000}));
  EXPECT_TRUE(camera.orthographic());
  EXPECT_FLOAT_EQ(0.25f, camera.orthographicSize());
  EXPECT_FLOAT_EQ(20, camera.depth());
  EXPECT_FLOAT_EQ(0.3f, camera.nearClipPlane());
  EXPECT_FLOAT_EQ(1000, camera.farClipPlane());
  EXPECT_FALSE(camera.enabled());
  EXPECT_EQ(Engine::CameraClearFlags::SolidColor, camera.clearFlags());
  EXPECT_TRUE(camera.backgroundColor().Equals({0.18f, 0.52f, 1, 0}));
  // 50 units along z from the camera, well inside its clip range of 0.3 to 1000.
  EXPECT_TRUE(ScreenshotMaker::TELEPORT_POSITION.Equals({10000, 10000, 10050}));
}

TEST_F(ScreenshotTest, ATeleportPictureHoldsTheItemsPixels) {
  ScreenshotMaker maker;
  GameObject* item = MakeItem();
  Engine::Texture2D* red = item->GetComponentInChildren<Engine::SpriteRenderer>()->sprite()->texture();
  red->SetPixels32(std::vector<Engine::Color32>(200 * 100, Engine::Color32(255, 0, 0, 255)));
  red->Apply();
  RenderTexture* texture = RenderTexture::New(16, 16);
  ASSERT_TRUE(maker.TakeScreenShotByTeleportingItem(item, texture, false).isRight());
  // The 2 × 1 item fills the width of the square view and the middle half of its height.
  EXPECT_EQ(Engine::Color32(255, 0, 0, 255), texture->GetPixel32(8, 8));
  // Rows 4 to 11 of 16 are covered, so row 5 is inside the item and row 14 outside it shows
  // background.
  EXPECT_EQ(Engine::Color32(255, 0, 0, 255), texture->GetPixel32(0, 5));
  EXPECT_EQ(kBackground, texture->GetPixel32(8, 14));
}

TEST_F(ScreenshotTest, ATeleportPictureScalesTheItemToTheViewAndPutsItBack) {
  ScreenshotMaker maker;
  // A corner pivot puts the sprite's centre 1 unit right and 0.5 up from the item, which is the
  // offset the picture must correct.
  GameObject* item = MakeItem({0, 0});
  item->transform()->set_localScale({1, 1, 1});
  RenderTexture* texture = RenderTexture::New(8, 8);
  auto result = maker.TakeScreenShotByTeleportingItem(item, texture, false);
  ASSERT_TRUE(result.isRight()) << result.unsafeGetLeft();
  const ScreenshotMaker::ScreenshotResult& shot = result.unsafeGetRight();
  // The view is 2 × 0.25 = 0.5 units high and the larger side of the item is 2, so the scale is
  // 0.5 / 2 = 0.25.
  EXPECT_FLOAT_EQ(0.25f, shot.scaleUsed);
  EXPECT_TRUE(shot.offsetUsed.Equals({1, 0.5f})) << shot.offsetUsed.ToString();
  EXPECT_EQ(texture, shot.renderTexture.get());
  EXPECT_EQ(kBackground, texture->GetPixel32(3, 3));
  EXPECT_EQ(1, maker.screenshotCamera->renderCount());
  EXPECT_FALSE(maker.screenshotCamera->enabled());
  EXPECT_EQ(nullptr, maker.screenshotCamera->targetTexture());
  EXPECT_EQ(parent_->transform(), item->transform()->parent());
  EXPECT_TRUE(item->transform()->position().Equals({4, 4, 5}));
  EXPECT_TRUE(item->transform()->localScale().Equals({1, 1, 1}));

  // Given bounds are relative to the item's place; the margin enlarges the larger side.
  maker.addToScaleExtra = 3;
  auto given = maker.TakeScreenShotByTeleportingItem(item, texture, false, Engine::Bounds({4.5f, 4, 5}, {2, 1, 0}));
  ASSERT_TRUE(given.isRight());
  // 0.5 / (2 + 3) = 0.1, and the bounds' centre 4.5 less the item's x of 4 gives the offset 0.5.
  EXPECT_FLOAT_EQ(0.1f, given.unsafeGetRight().scaleUsed);
  EXPECT_TRUE(given.unsafeGetRight().offsetUsed.Equals({0.5f, 0})) << given.unsafeGetRight().offsetUsed.ToString();
}

TEST_F(ScreenshotTest, ItemsWithoutRenderersAreReportedAndLeftWhereTheyAre) {
  ScreenshotMaker maker;
  GameObject* empty = GameObject::Create("Empty");
  empty->transform()->set_position({1, 2, 3});
  RenderTexture* texture = RenderTexture::New(4, 4);
  // The expected error is announced before the call that logs it, here and in the later failure
  // cases.
  ExpectConsoleError("No renderers found on Empty!");
  auto teleport = maker.TakeScreenShotByTeleportingItem(empty, texture, true);
  ASSERT_TRUE(teleport.isLeft());
  EXPECT_EQ("NO RENDERERS", teleport.unsafeGetLeft());
  EXPECT_TRUE(empty->transform()->position().Equals({1, 2, 3}));
  auto moving = maker.TakeScreenShotByMovingCamera(empty, texture, true);
  ASSERT_TRUE(moving.isLeft());
  EXPECT_EQ("NO RENDERERS", moving.unsafeGetLeft());
  // Nothing is rendered once the search for renderers comes back empty.
  EXPECT_EQ(0, maker.screenshotCamera->renderCount());

  // Renderers on inactive objects count only when asked for.
  GameObject* hidden = MakeItem({0.5f, 0.5f}, false);
  ExpectConsoleError("No renderers found on Teddy!");
  EXPECT_TRUE(maker.TakeScreenShotByTeleportingItem(hidden, texture, false).isLeft());
  EXPECT_TRUE(hidden->transform()->position().Equals({4, 4, 5}));
  EXPECT_EQ(parent_->transform(), hidden->transform()->parent());
  // The same item succeeds when inactive renderers are included, so only the flag made the
  // difference.
  EXPECT_TRUE(maker.TakeScreenShotByTeleportingItem(hidden, texture, true).isRight());
}

TEST_F(ScreenshotTest, AMovingCameraPictureRendersAndPutsTheCameraBack) {
  ScreenshotMaker maker;
  GameObject* item = MakeItem();
  RenderTexture* texture = RenderTexture::New(4, 4);
  auto result = maker.TakeScreenShotByMovingCamera(item, texture, false);
  ASSERT_TRUE(result.isRight());
  EXPECT_EQ(texture, result.unsafeGetRight().get());
  EXPECT_EQ(kBackground, texture->GetPixel32(0, 0));
  EXPECT_EQ(1, maker.screenshotCamera->renderCount());
  // The camera is shared by later pictures, so its parked place and size must survive the call.
  EXPECT_TRUE(maker.screenshotCamera->transform()->position().Equals({10000, 10000, 10000}));
  EXPECT_FLOAT_EQ(0.25f, maker.screenshotCamera->orthographicSize());
  EXPECT_TRUE(item->transform()->position().Equals({4, 4, 5}));
}

TEST_F(ScreenshotTest, PooledTexturesReturnWhenTheCallersTrackerEnds) {
  auto makerTracker = DisposableTracker::New();
  ScreenshotMakerWithPooledRenderTextures pooled(64, 32, makerTracker);
  GameObject* item = MakeItem();
  // One tracker for each picture, so that each texture's loan can be ended on its own.
  auto first = DisposableTracker::New();
  auto second = DisposableTracker::New();
  Engine::Handle<RenderTexture> t1 = pooled.TakeScreenShotByMovingCamera(item, first, false).unsafeGetRight();
  Engine::Handle<RenderTexture> t2 =
      pooled.TakeScreenShotByTeleportingItem(item, second, false).unsafeGetRight().renderTexture;
  EXPECT_NE(t1, t2);
  EXPECT_EQ(64, t1->width());
  EXPECT_EQ(32, t1->height());
  EXPECT_EQ(24, t1->depth());
  EXPECT_EQ(4, t1->antiAliasing());
  EXPECT_FALSE(t1->autoGenerateMips());
  EXPECT_EQ(Engine::FilterMode::Trilinear, t1->filterMode());
  EXPECT_EQ(Engine::RenderTextureFormat::ARGB32, t1->format());
  EXPECT_TRUE(t1->IsCreated());

  first->Dispose();
  auto third = DisposableTracker::New();
  // Ending the first tracker made its texture idle, so the pool lends that one again instead of
  // creating another.
  EXPECT_EQ(t1, pooled.TakeScreenShotByMovingCamera(item, third, false).unsafeGetRight());

  // A failed picture still holds its texture until its tracker ends.
  GameObject* empty = GameObject::Create("Empty");
  auto failed = DisposableTracker::New();
  ExpectConsoleError("No renderers found on Empty!");
  EXPECT_TRUE(pooled.TakeScreenShotByMovingCamera(empty, failed, false).isLeft());
  // The failed picture's texture is still on loan, so t2 is the idle one that the fourth picture
  // gets.
  second->Dispose();
  auto fourth = DisposableTracker::New();
  EXPECT_EQ(t2, pooled.TakeScreenShotByMovingCamera(item, fourth, false).unsafeGetRight());

  // The maker's end destroys the idle textures, and each lent one when it comes back.
  failed->Dispose();
  makerTracker->Dispose();
  // A frame must pass before the alive checks mean anything, as destruction can wait for the end
  // of the frame.
  Step();
  EXPECT_TRUE(t1.alive());
  EXPECT_TRUE(t2.alive());
  third->Dispose();
  fourth->Dispose();
  Step();
  EXPECT_FALSE(t1.alive());
  EXPECT_FALSE(t2.alive());
}

}  // namespace
