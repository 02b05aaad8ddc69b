/*
 * Tests drawing at two levels: the item lists and vertices of a RenderSnapshot, and the finished
 * pixels. Tests of order, culling and geometry call BuildSnapshot directly and compare instance
 * ids or positions. Tests of pixels run a Step first, then read a render texture, capture the
 * screen or decode a written shot. Expected numbers follow from the scene's scale: an orthographic
 * size of 5 on a 100 pixel target gives 10 pixels a unit, with the world origin at pixel 50.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "DrawingScenes.hpp"
#include "engine/cameras/Camera.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/drawing/Drawing.hpp"
#include "engine/drawing/Rasteriser.hpp"
#include "engine/drawing/RenderSnapshot.hpp"
#include "engine/files/Files.hpp"
#include "engine/images/Images.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/ParticleSystemRenderer.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/threads/ThreadPool.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/Text.hpp"

namespace Engine {
namespace {

using namespace DrawingScenes;

class DrawingTest : public Testing::WorldTest {};

// Keeps the snapshot's item order, so comparing the result with a list of ids checks the drawing
// order as well as the contents.
std::vector<int32_t> IdsOf(const Render::RenderSnapshot& snapshot) {
  std::vector<int32_t> ids;
  for (const Render::DrawItem& item : snapshot.items) ids.push_back(item.instanceId);
  return ids;
}

TEST_F(DrawingTest, ACameraTargetOverARedSpriteReadsRedAtItsCentre) {
  RenderTexture* target = RenderTexture::New(64, 64);
  OrthographicCamera(target, 1, {0, 0, 0, 1});
  // 40 pixels at 40 a unit make a sprite 1 unit wide. The camera sees 2 units over 64 pixels, so
  // it covers pixels 16 to 48: (32, 32) is inside and (1, 1) is background.
  SpriteAt(SpriteOf(nullptr, 40), {0, 0, 0}, {1, 0, 0, 1});
  Step();

  Texture2D* photo = Texture2D::New(64, 64);
  // ReadPixels copies from the active render texture, so the target must be active before the
  // call. It is reset afterwards so that later reads do not use it.
  RenderTexture::set_active(target);
  photo->ReadPixels(Rect(0, 0, 64, 64), 0, 0);
  RenderTexture::set_active(nullptr);
  EXPECT_EQ(Color32(photo->GetPixel(32, 32)), Color32(255, 0, 0, 255));
  EXPECT_EQ(Color32(photo->GetPixel(1, 1)), Color32(0, 0, 0, 255)) << "the background around the sprite";
}

TEST_F(DrawingTest, WorldItemsSortByLayerThenOrderThenDistanceAndLeaveOutWhatTheCameraDoesNotSee) {
  Camera* camera = OrthographicCamera(RenderTexture::New(100, 100), 5, {});
  // Clears bit 3 of the mask, which hides layer 3, the layer given to the culled sprite below.
  camera->set_cullingMask(~(1 << 3));
  Sprite* plain = SpriteOf(nullptr);
  // The camera is at z = -10, so this sprite is 15 away and the next one 5. With equal layer and
  // order, the farther one is drawn first.
  SpriteRenderer* far = SpriteAt(plain, {0, 0, 5}, Color::white);
  SpriteRenderer* near = SpriteAt(plain, {0, 0, -5}, Color::white);
  SpriteRenderer* ordered = SpriteAt(plain, {0, 0, 0}, Color::white, 2);
  // Its order of -10 is the lowest of all, yet it comes last because the sorting layer is compared
  // before the order.
  SpriteRenderer* layered = SpriteAt(plain, {0, 0, 0}, Color::white, -10);
  layered->set_sortingLayerID(1);
  SpriteRenderer* culled = SpriteAt(plain, {1, 0, 0}, Color::white);
  culled->gameObject()->set_layer(3);
  SpriteAt(plain, {40, 0, 0}, Color::white);                       // beyond the view
  SpriteAt(plain, {0, 1, 0}, Color::white)->gameObject()->SetActive(false);
  SpriteAt(plain, {0, 2, 0}, Color::white)->set_enabled(false);
  GameObject::Create("Sparks")->AddComponent<ParticleSystemRenderer>();

  Render::RenderSnapshot snapshot = Render::BuildSnapshot(*camera);
  EXPECT_EQ(IdsOf(snapshot), (std::vector<int32_t>{far->instanceId(), near->instanceId(), ordered->instanceId(),
                                                   layered->instanceId()}));
  EXPECT_EQ(snapshot.width, 100);
  EXPECT_TRUE(snapshot.clearColor);
}

// A sprite is left out before its geometry is made when its quad lies wholly beyond one edge of the
// view: the same items as when every sprite's geometry was made and then dropped.
TEST_F(DrawingTest, SpritesBeyondAnEdgeAreLeftOutAndThoseReachingAcrossItAreKept) {
  Camera* camera = OrthographicCamera(RenderTexture::New(100, 100), 5, {});  // x and y from -5 to 5
  Sprite* plain = SpriteOf(nullptr);                                           // 2 × 2 units, centred
  std::vector<int32_t> kept;
  // The sprite reaches 1 unit either side of its centre, so its left edge is at 4.99, just inside
  // the view's edge at 5.
  kept.push_back(SpriteAt(plain, {5.99f, 0, 0}, Color::white)->instanceId());
  kept.push_back(SpriteAt(plain, {0, -5.99f, 0}, Color::white)->instanceId());
  SpriteAt(plain, {6, 0, 0}, Color::white);      // touches the right edge from outside
  SpriteAt(plain, {-6.5f, 3, 0}, Color::white);  // beyond the left edge
  SpriteAt(plain, {0, 6.01f, 0}, Color::white);  // beyond the top
  // Turned by 45 degrees, its corner reaches about 1.41 units from the centre, to roughly x =
  // 4.09.
  SpriteRenderer* turned = SpriteAt(plain, {5.5f, 0, 0}, Color::white);
  turned->transform()->set_rotation(Quaternion::Euler(0, 0, 45));
  kept.push_back(turned->instanceId());
  // The drawn size counts here, not the sprite's own. At 6 units wide it starts at 7.5 - 3 = 4.5,
  // inside the view, while the plain 2 unit quad would start at 6.5 and be dropped.
  SpriteRenderer* wide = SpriteAt(SpriteOf(nullptr, 20, {5, 5, 5, 5}), {7.5f, 0, 0}, Color::white);
  wide->set_drawMode(SpriteDrawMode::Sliced);
  wide->set_size({6, 1});
  wide->set_flipX(true);
  kept.push_back(wide->instanceId());
  SpriteAt(plain, {5.5f, 0, 0}, Color::white)->transform()->set_localScale({0.4f, 1, 1});  // from 5.1 to 5.9

  std::vector<int32_t> ids = IdsOf(Render::BuildSnapshot(*camera));
  // Only the set of kept sprites matters in this test, so both lists are sorted before they are
  // compared.
  std::sort(ids.begin(), ids.end());
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(ids, kept);
}

TEST_F(DrawingTest, BandsRunAcrossTheViewWithTheirWidthInPixels) {
  Camera* camera = OrthographicCamera(RenderTexture::New(100, 100), 5, {});  // 10 pixels a unit
  auto* trail = GameObject::Create("Trail")->AddComponent<TrailRenderer>();
  // 0.4 units at 10 pixels a unit make a band 4 pixels wide, so its edges lie 2 pixels either side
  // of y = 50.
  trail->set_widthMultiplier(0.4f);
  trail->AddPosition({-2, 0, 0});
  trail->AddPosition({2, 0, 0});
  auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
  // The points are relative to the object at y = 3, so the first lands at 50 + 3 × 10 = 80. The
  // line runs upwards, so its width spreads along x and leaves that y unchanged.
  line->set_useWorldSpace(false);
  line->transform()->set_position({0, 3, 0});
  line->SetPositions({{0, 0, 0}, {0, 1, 0}});

  Render::RenderSnapshot snapshot = Render::BuildSnapshot(*camera);
  ASSERT_EQ(snapshot.items.size(), 2u);
  const Render::DrawItem& band = snapshot.items[0];
  EXPECT_EQ(band.kind, Render::DrawItemKind::Trail);
  // One segment between two points is a quad of two triangles, hence six indices.
  EXPECT_EQ(band.indexCount, 6u);
  Vector2 first = snapshot.vertices[snapshot.indices[band.firstIndex]].position;
  EXPECT_NEAR(first.x, 70, 1e-3f) << "the band starts at the newest point";
  EXPECT_NEAR(std::abs(first.y - 50), 2, 1e-3f) << "half of 0.4 units across";
  const Render::DrawItem& local = snapshot.items[1];
  EXPECT_EQ(local.kind, Render::DrawItemKind::Line);
  EXPECT_NEAR(snapshot.vertices[snapshot.indices[local.firstIndex]].position.y, 80, 1e-3f)
      << "local points move with the object";
}

TEST_F(DrawingTest, ACameraCanvasSortsAsOneItemAtItsPlane) {
  Camera* camera = OrthographicCamera(RenderTexture::New(100, 100), 5, {});
  Sprite* plain = SpriteOf(nullptr);
  SpriteRenderer* behind = SpriteAt(plain, {0, 0, 0}, Color::white);       // 10 away, the plane 5
  SpriteRenderer* over = SpriteAt(plain, {0, 0, 0}, Color::white, 1);       // a higher order
  Canvas* canvas = OverlayCanvas();
  canvas->set_renderMode(RenderMode::ScreenSpaceCamera);
  canvas->set_worldCamera(camera);
  // The plane is nearer than both sprites, so the canvas follows the one of equal order. The
  // sprite with order 1 still comes after it, since order outranks distance.
  canvas->set_planeDistance(5);
  auto* first = UiObject("First", canvas->transform(), {20, 20})->AddComponent<Image>();
  auto* second = UiObject("Second", canvas->transform(), {10, 10})->AddComponent<Image>();
  Step();

  EXPECT_EQ(IdsOf(Render::BuildSnapshot(*camera)), (std::vector<int32_t>{behind->instanceId(), first->instanceId(),
                                                                         second->instanceId(), over->instanceId()}));
  // A canvas drawn by a camera must not turn up in the overlay as well, or it would be drawn
  // twice.
  EXPECT_TRUE(Render::BuildOverlaySnapshot(100, 100).items.empty());
}

TEST_F(DrawingTest, ARawImageShowsItsUvRectAndACanvasGroupFadesItsSubtree) {
  SetScreenSize(40, 20);
  Canvas* canvas = OverlayCanvas();
  // Left half red, right half blue; the raw image shows only the right half.
  Texture2D* halves =
      Picture(2, 1, [](int32_t x, int32_t) { return x == 0 ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255); });
  // On a 40 × 20 screen this covers x from 0 to 20 and the faded object the rest. Pixel (2, 10)
  // would be red if the whole texture were shown, so blue proves that the uv rect is used.
  auto* raw = UiObject("Raw", canvas->transform(), {20, 20}, {-10, 0})->AddComponent<RawImage>();
  raw->set_texture(halves);
  raw->set_uvRect(Rect(0.5f, 0, 0.5f, 1));
  GameObject* faded = UiObject("Faded", canvas->transform(), {20, 20}, {10, 0});
  // The group sits on the parent and the image on its child, so the alpha has to pass down. Half
  // of 255 is 127.5, which is expected as 128.
  faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
  UiObject("White", faded->transform(), {20, 20})->AddComponent<Image>();
  Step();

  Images::ImageData screen = Drawing::CaptureScreen();
  EXPECT_EQ(PixelOf(screen, 2, 10), Color32(0, 0, 255, 255));
  EXPECT_EQ(PixelOf(screen, 30, 10), Color32(128, 128, 128, 255)) << "half-transparent white over black";
}

TEST_F(DrawingTest, TheSamePicturesAgainAndWithAnyPoolSize) {
  SetScreenSize(320, 200);
  OrthographicCamera(nullptr, 5, {0.3f, 0.5f, 0.7f, 1});
  Texture2D* checker = Picture(
      8, 8,
      [](int32_t x, int32_t y) {
        // With x and y at most 7, the largest values are 210 for a colour and 232 for alpha, so
        // the casts to a byte lose nothing.
        return Color32(static_cast<uint8_t>(x * 30), static_cast<uint8_t>(y * 30), 200,
                       static_cast<uint8_t>(120 + x * 16));
      },
      FilterMode::Bilinear);
  // Lays out ten columns by six rows of turned, translucent sprites in three sorting orders. Many
  // overlap, so a change in blending order would show in the pixels.
  for (int32_t i = 0; i < 60; ++i) {
    SpriteRenderer* sprite =
        SpriteAt(SpriteOf(checker, 5 + static_cast<float>(i % 7)),
                 {static_cast<float>(i % 10) - 5.0f, static_cast<float>(i / 10) - 3.0f, 0}, {1, 1, 1, 0.7f}, i % 3);
    sprite->transform()->set_rotation(Quaternion::Euler(0, 0, static_cast<float>(i * 13)));
  }
  Canvas* canvas = OverlayCanvas();
  auto* text = UiObject("Text", canvas->transform(), {300, 40}, {0, 60})->AddComponent<Text>();
  text->set_text("Determinism 0123456789");
  GameObject* viewport = UiObject("Viewport", canvas->transform(), {100, 60});
  viewport->AddComponent<Image>();
  viewport->AddComponent<Mask>();
  // The content is larger than its 100 × 60 viewport and shifted, so the mask has something to cut
  // off.
  UiObject("Content", viewport->transform(), {150, 150}, {20, 20})->AddComponent<Image>()->set_color({1, 0, 0, 0.5f});
  Step();

  Images::ImageData first = Drawing::CaptureScreen();
  EXPECT_EQ(Drawing::CaptureScreen().rgba, first.rgba) << "a second capture differs";
  Render::RenderSnapshot snapshot = Render::BuildSnapshot(*Camera::allCameras().front());
  // The picture rasterised without a pool is the reference. Each buffer holds one colour for each
  // pixel of the 320 × 200 screen.
  std::vector<Color32> alone(320 * 200);
  Render::Rasterise(snapshot, alone);
  // The snapshot is built once and shared by the runs, so a difference can only come from
  // splitting the rasterising work.
  for (int32_t threads : {2, 3, 4}) {
    ThreadPool pool(threads);
    std::vector<Color32> shared(320 * 200);
    Render::Rasterise(snapshot, shared, &pool, threads);
    EXPECT_TRUE(shared == alone) << "the picture differs with " << threads << " threads";
  }
}

TEST_F(DrawingTest, ShotsAreNumberedPngsOfTheScreenWithSafeNames) {
  SetScreenSize(40, 30);
  OrthographicCamera(nullptr, 1, {0, 1, 0, 1});
  Step();
  std::string folder = (cacheFolder() / "shots").string();
  Drawing::SetShotFolder(folder);

  std::string intro = Drawing::WriteShot("intro");
  std::string escaped = Drawing::WriteShot("../floor 1/");
  EXPECT_EQ(intro, folder + "/0001-intro.png");
  // Each dot, slash and space becomes an underscore, so "../" turns into "___" and the name cannot
  // lead out of the folder. The number rises with each shot.
  EXPECT_EQ(escaped, folder + "/0002-___floor_1_.png");
  // Reading the file back and decoding it checks what was really written, not just the returned
  // path.
  std::optional<std::vector<uint8_t>> bytes = Files::ReadAllBytes(intro);
  ASSERT_TRUE(bytes);
  std::optional<Images::ImageData> picture = Images::Decode(*bytes);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 40);
  EXPECT_EQ(PixelOf(*picture, 5, 5), Color32(0, 255, 0, 255));

  Drawing::SetShotFolder("");
  // The expected error is announced before the call that logs it.
  ExpectConsoleError("No shot folder is set");
  EXPECT_EQ(Drawing::WriteShot("none"), "");
}

}  // namespace
}  // namespace Engine
