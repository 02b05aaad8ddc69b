/*
 * Builds small scenes of sprites, meshes, text and UI, lets one Step() draw a frame, then compares
 * the picture with a stored golden image. Each scene must be complete, screen size included,
 * before Step(), since the picture is read straight after it. Scenes with a render texture read
 * that texture through PictureOf, while those with an overlay canvas read the whole screen through
 * CaptureScreen. The Masks scene also checks single pixels, so a wrongly rewritten golden file
 * cannot hide a clipping mistake there.
 */
#include <gtest/gtest.h>

#include "DrawingScenes.hpp"
#include "engine/cameras/Camera.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/drawing/Drawing.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteMask.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Text3D.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Shadow.hpp"
#include "engine/ui/Text.hpp"
#include "tests/common/GoldenImage.hpp"

// The golden scenes: each drawn once and compared with its picture beside this file.
namespace Engine {
namespace {

using namespace DrawingScenes;

// Masks compares against this colour's bytes written out, Color32(140, 191, 242, 255): 0.55 × 255
// = 140.25 gives 140. A change here needs those literals changed and the pictures with a sky
// redrawn.
const Color kSky(0.55f, 0.75f, 0.95f, 1);

Color32 Checker(int32_t x, int32_t y) { return (x + y) % 2 ? Color32(250, 250, 250, 255) : Color32(40, 40, 40, 255); }

// A 12 × 12 frame: a 4-texel dark border, a light centre, a red texel at the bottom-left corner.
Texture2D* FramePicture() {
  return Picture(12, 12, [](int32_t x, int32_t y) {
    // Tested before the border, which also covers this texel. The single odd corner makes a
    // mirrored or turned frame visible.
    if (x == 0 && y == 0) return Color32(220, 30, 30, 255);
    bool border = x < 4 || y < 4 || x >= 8 || y >= 8;
    return border ? Color32(60, 40, 120, 255) : Color32(240, 220, 160, 255);
  });
}

// A round picture: opaque inside a circle, clear outside.
Texture2D* DiscPicture(Color32 inside) {
  return Picture(16, 16, [inside](int32_t x, int32_t y) {
    // The centre lies between texels 7 and 8. In row 7, x = 0 gives 56.25 + 0.25 = 56.5, outside,
    // and x = 1 gives 42.5, inside, so the disc spans texels 1 to 14 and leaves a clear rim.
    float dx = static_cast<float>(x) - 7.5f, dy = static_cast<float>(y) - 7.5f;
    return dx * dx + dy * dy < 56 ? inside : Color32(0, 0, 0, 0);
  });
}

class GoldenSceneTest : public Testing::WorldTest {
 protected:
  // The same size as the screen scenes use. A camera of size 3 shows y in ±3 and x in ±4, so one
  // world unit is 20 pixels and the world's origin falls at pixel (80, 60).
  RenderTexture* Target() { return RenderTexture::New(160, 120); }

  void ExpectGolden(const Images::ImageData& image, const std::string& name) {
    std::string difference = TestCommon::CompareWithGolden(image, name, {GOLDEN_IMAGE_DIR, GOLDEN_DIFFERENCE_DIR});
    // An empty text means a match. EXPECT rather than ASSERT lets the pixel checks in Masks still
    // run after a mismatch.
    EXPECT_TRUE(difference.empty()) << difference;
  }
};

TEST_F(GoldenSceneTest, SpriteOrder) {
  RenderTexture* target = Target();
  OrthographicCamera(target, 3, kSky);
  Sprite* plain = SpriteOf(nullptr);
  SpriteAt(plain, {-2, 0, 0}, {0.9f, 0.1f, 0.1f, 1});
  SpriteAt(plain, {-1, 0.5f, 0}, {0.1f, 0.8f, 0.2f, 1}, 1);       // a higher order: over the red
  SpriteAt(plain, {-1.5f, -0.5f, -1}, {0.1f, 0.2f, 0.9f, 1});     // nearer: over the red, under the green
  SpriteAt(plain, {-2.5f, 1.2f, 0}, {1, 0.9f, 0.1f, 1}, -5)->set_sortingLayerID(1);  // a later layer: over all
  SpriteRenderer* checker = SpriteAt(SpriteOf(Picture(8, 8, Checker), 4), {2, 0.8f, 0}, Color::white);
  // The flip shows because the picture is 8 texels wide: the bottom-left texel turns from dark to
  // light. With an odd width the checker would mirror onto itself.
  checker->set_flipX(true);
  checker->transform()->set_localScale({1, 0.5f, 1});
  SpriteRenderer* sliced = SpriteAt(SpriteOf(FramePicture(), 8, {4, 4, 4, 4}), {1.5f, -1.8f, 0}, Color::white);
  sliced->set_drawMode(SpriteDrawMode::Sliced);
  // The frame is 12 / 8 = 1.5 units a side by itself, so only its width grows. The borders keep 4
  // / 8 = 0.5 units each and the centre stretches to 3.
  sliced->set_size({4, 1.5f});
  Step();
  ExpectGolden(PictureOf(*target), "sprite-order");
}

TEST_F(GoldenSceneTest, SlicedImage) {
  SetScreenSize(160, 120);
  Canvas* canvas = OverlayCanvas();
  Sprite* frame = SpriteOf(FramePicture(), 100, {4, 4, 4, 4});
  // The three rects are placed from the canvas centre and stay apart: this one covers x 20 to 140
  // and y 60 to 110, the two below it end at y 45 and 40.
  auto* sliced = UiObject("Sliced", canvas->transform(), {120, 50}, {0, 25})->AddComponent<Image>();
  sliced->set_sprite(frame);
  sliced->set_type(Image::Type::Sliced);
  auto* filled = UiObject("Filled", canvas->transform(), {40, 40}, {-50, -35})->AddComponent<Image>();
  filled->set_sprite(frame);
  filled->set_type(Image::Type::Filled);
  // No fill method is set, so the golden picture also depends on Image's default one.
  filled->set_fillAmount(0.6f);
  auto* simple = UiObject("Simple", canvas->transform(), {60, 30}, {30, -35})->AddComponent<Image>();
  simple->set_sprite(SpriteOf(Picture(8, 8, Checker)));
  // The picture is square, so in its 60 × 30 rect it may take no more than 30 × 30.
  simple->set_preserveAspect(true);
  simple->set_color({1, 0.6f, 0.6f, 1});
  Step();
  ExpectGolden(Drawing::CaptureScreen(), "sliced-image");
}

TEST_F(GoldenSceneTest, Masks) {
  SetScreenSize(160, 120);
  OrthographicCamera(nullptr, 3, kSky);
  auto* mask = GameObject::Create("Mask")->AddComponent<SpriteMask>();
  // 16 texels at 8 a unit make 2 units, or 40 pixels. The opaque disc has a radius of about 19
  // pixels around (40, 60).
  mask->set_sprite(SpriteOf(DiscPicture({255, 255, 255, 255}), 8));
  mask->transform()->set_position({-2, 0, 0});
  Sprite* plain = SpriteOf(nullptr);
  SpriteAt(plain, {-2.5f, 0, 0}, {0.9f, 0.2f, 0.1f, 1})->set_maskInteraction(SpriteMaskInteraction::VisibleInsideMask);
  SpriteAt(plain, {-1, 0.8f, 0}, {0.1f, 0.3f, 0.9f, 1})->set_maskInteraction(SpriteMaskInteraction::VisibleOutsideMask);

  Canvas* canvas = OverlayCanvas();
  GameObject* viewport = UiObject("Viewport", canvas->transform(), {50, 40}, {40, 20});
  viewport->AddComponent<Image>()->set_color({1, 1, 1, 1});
  // The white Image still gives the mask its shape, but is not painted itself.
  viewport->AddComponent<Mask>()->showMaskGraphic = false;
  // Centred at (135, 65), it covers x 95 to 175 and y 25 to 105, reaching past the viewport to the
  // right and below so that there is something to clip.
  auto* content = UiObject("Content", viewport->transform(), {80, 80}, {15, -15})->AddComponent<Image>();
  content->set_sprite(SpriteOf(Picture(8, 8, Checker)));
  GameObject* panel = UiObject("Panel", canvas->transform(), {40, 30}, {40, -35});
  panel->AddComponent<RectMask2D>();
  // The disc's rect, x 105 to 155 and y 0 to 50, overruns the panel's x 100 to 140 and y 10 to 40
  // on three sides.
  auto* disc = UiObject("Disc", panel->transform(), {50, 50}, {10, 0})->AddComponent<Image>();
  disc->set_sprite(SpriteOf(DiscPicture({250, 160, 30, 255})));
  Step();
  Images::ImageData screen = Drawing::CaptureScreen();
  ExpectGolden(screen, "masks");
  // The red sprite shows only inside the disc, the blue one only outside it.
  const Color32 red(Color(0.9f, 0.2f, 0.1f, 1)), blue(Color(0.1f, 0.3f, 0.9f, 1));
  EXPECT_EQ(PixelOf(screen, 40, 60), red) << "inside the mask and the red sprite";
  // Offset (-18, 15) from the mask's centre, a distance of about 23 pixels, beyond the disc's 19.
  EXPECT_EQ(PixelOf(screen, 22, 75), Color32(140, 191, 242, 255)) << "outside the mask: no red";
  EXPECT_EQ(PixelOf(screen, 70, 90), blue) << "the blue sprite, outside the mask";
  EXPECT_EQ(PixelOf(screen, 45, 65), red) << "inside the mask: red, not blue";
  // The masked view shows its content within the viewport (x 95 to 145, y 60 to 100) only.
  EXPECT_NE(PixelOf(screen, 100, 65), Color32(0, 0, 0, 255));
  // The checker's greys are 40 and 250, so either texel passes both checks, while a missing
  // content would show the sky.
  EXPECT_NE(PixelOf(screen, 100, 65), Color32(140, 191, 242, 255));
  EXPECT_EQ(PixelOf(screen, 150, 55), Color32(140, 191, 242, 255)) << "the content beyond the viewport is clipped";
}

TEST_F(GoldenSceneTest, Text) {
  SetScreenSize(160, 120);
  OrthographicCamera(nullptr, 3, kSky);
  auto* world = GameObject::Create("Price")->AddComponent<MeshRenderer>();
  auto* price = world->gameObject()->AddComponent<Text3D>();
  price->set_text("4,20");
  price->set_fontSize(20);
  price->set_color({0.6f, 0.1f, 0.1f, 1});
  price->set_anchor(TextAnchor::MiddleCenter);
  world->transform()->set_position({0, -2, 0});
  Canvas* canvas = OverlayCanvas();
  auto* label = UiObject("Label", canvas->transform(), {150, 40}, {0, 30})->AddComponent<Text>();
  label->set_text("Play House 42!\nfloor <b>0</b>");
  label->set_fontSize(14);
  label->set_color({0.05f, 0.05f, 0.2f, 1});
  auto* shadowed = UiObject("Shadowed", canvas->transform(), {150, 30}, {0, -10})->AddComponent<Text>();
  shadowed->set_text("Shadow");
  shadowed->set_fontSize(20);
  shadowed->set_alignment(TextAnchor::MiddleCenter);
  auto* shadow = shadowed->gameObject()->AddComponent<Shadow>();
  shadow->effectColor = {0, 0, 0, 0.6f};
  // y points up, so the shadow falls to the right and below.
  shadow->effectDistance = {2, -2};
  Step();
  ExpectGolden(Drawing::CaptureScreen(), "text");
}

TEST_F(GoldenSceneTest, Mesh) {
  RenderTexture* target = Target();
  OrthographicCamera(target, 3, kSky);
  auto* fan = GameObject::Create("Fan")->AddComponent<MeshRenderer>();
  Mesh* triangle = Mesh::New();
  // Wound counter-clockwise, while the quad below is clockwise: dropping either winding would lose
  // one of the shapes.
  triangle->set_vertices({{-3.5f, -2.5f, 0}, {-0.5f, -2.5f, 0}, {-2, 2.5f, 0}});
  triangle->set_colors({{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}});
  triangle->set_triangles({0, 1, 2});
  fan->gameObject()->AddComponent<MeshFilter>()->set_sharedMesh(triangle);
  fan->set_sharedMaterial(Material::New("Sprites/Default"));

  auto* quad = GameObject::Create("Quad")->AddComponent<MeshRenderer>();
  Mesh* square = Mesh::New();
  square->set_vertices({{0, -1, 0}, {0, 1, 0}, {2, 1, 0}, {2, -1, 0}});
  square->set_uv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  square->set_triangles({0, 1, 2, 2, 3, 0});
  quad->gameObject()->AddComponent<MeshFilter>()->set_sharedMesh(square);
  Material* material = Material::New("Unlit/Texture");
  // Two texels over 40 pixels, so the bilinear blend between the four corner colours fills much of
  // the quad.
  material->set_mainTexture(Picture(
      2, 2,
      [](int32_t x, int32_t y) {
        return Color32(static_cast<uint8_t>(x * 255), static_cast<uint8_t>(y * 255), 128, 255);
      },
      FilterMode::Bilinear));
  material->set_color({1, 1, 1, 0.8f});
  quad->set_sharedMaterial(material);

  auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
  line->SetPositions({{0, 2, 0}, {1.5f, 2.5f, 0}, {3.5f, 1.5f, 0}});
  line->set_widthMultiplier(0.3f);
  line->set_startColor({1, 1, 0, 1});
  line->set_endColor({1, 0, 1, 1});
  Step();
  ExpectGolden(PictureOf(*target), "mesh");
}

TEST_F(GoldenSceneTest, Alpha) {
  RenderTexture* target = Target();
  // A fully clear background lets the target's own alpha reach the picture: half-transparent red
  // alone should stay pure red with alpha 128, not darken towards black.
  OrthographicCamera(target, 3, {0, 0, 0, 0});
  Sprite* plain = SpriteOf(nullptr, 10);
  SpriteAt(plain, {-1, 0, 0}, {1, 0, 0, 0.5f});
  SpriteAt(plain, {1, 0.5f, 0}, {0, 0, 1, 0.5f}, 1);
  // 4 units wide around x = 2.5, so the target's right edge at x = 4 cuts the disc.
  SpriteAt(SpriteOf(DiscPicture({20, 200, 40, 200}), 4), {2.5f, -1, 0}, Color::white, 2);
  Step();
  ExpectGolden(PictureOf(*target), "alpha");
}

}  // namespace
}  // namespace Engine
