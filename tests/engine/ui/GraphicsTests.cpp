/*
 * Checks UI graphics by laying out small objects, letting a frame or an explicit rebuild produce
 * their meshes, and comparing sizes, vertices and hits with hand-computed values. Canvas and Image
 * tests call Step() after a change because scale and mesh are refreshed with the frame; the shadow
 * and mask tests have no canvas and call Rebuild() themselves. Text tests rest on a simple
 * measure: a narrow character is half the font size wide, a wide one the full size, and a line is
 * 1.2 times the font size high. The link test turns those widths into screen points.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "engine/ui/Shadow.hpp"
#include "engine/ui/Text.hpp"
#include "tests/engine/ui/UiTestSupport.hpp"

namespace Engine {
namespace {

using UiTestSupport::MakeOverlayCanvas;
using UiTestSupport::MakeRect;

class GraphicsTests : public Testing::WorldTest {};

// Moves the scaler between following height and width. The canvas rect shrinks by the scale factor
// while its world corners stay on the screen's pixels: 1600 / 1.5 units wide, times 1.5, is 1600
// again.
TEST_F(GraphicsTests, OverlayCanvasCoversTheScreenOnePixelPerUnit) {
  Canvas* canvas = MakeOverlayCanvas();
  auto corners = canvas->rectTransform()->GetWorldCorners();
  EXPECT_EQ(corners[0], Vector3(0, 0, 0));
  EXPECT_EQ(corners[2], Vector3(1280, 720, 0));

  auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {640, 480};
  scaler->matchWidthOrHeight = 1;  // follow the height: 720 / 480
  // The new screen size and the scaler's fields reach the canvas only through the Step() that
  // follows, so scaleFactor() must be read after it.
  SetScreenSize(1600, 720);
  Step();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
  EXPECT_EQ(canvas->rectTransform()->rect().size(), Vector2(1600 / 1.5f, 480));
  corners = canvas->rectTransform()->GetWorldCorners();
  EXPECT_EQ(corners[2], Vector3(1600, 720, 0));
  scaler->matchWidthOrHeight = 0;  // follow the width: 1600 / 640
  Step();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.5f);
  scaler->matchWidthOrHeight = 0.5f;
  // Halfway is the geometric mean: the root of 2.5 × 1.5 is about 1.94, where a plain average
  // would give 2. ScaleFor() works from the current fields and the size passed in, so no Step() is
  // needed.
  EXPECT_FLOAT_EQ(scaler->ScaleFor({1600, 720}), std::sqrt(2.5f * 1.5f));
}

// Alpha is a product along the parents, 0.5 × 0.5 = 0.25, while a single false is enough to turn
// interactable off. Once the inner group ignores its parents, just its own 0.5 and its default
// true remain.
TEST_F(GraphicsTests, CanvasGroupsMultiplyUntilOneIgnoresItsParents) {
  RectTransform* outer = MakeRect("Outer");
  auto* outerGroup = outer->gameObject()->AddComponent<CanvasGroup>();
  outerGroup->alpha = 0.5f;
  outerGroup->interactable = false;
  RectTransform* inner = MakeRect("Inner", outer);
  auto* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
  innerGroup->alpha = 0.5f;
  EXPECT_FLOAT_EQ(CanvasGroup::EffectOn(*inner->gameObject()).alpha, 0.25f);
  EXPECT_FALSE(CanvasGroup::EffectOn(*inner->gameObject()).interactable);
  innerGroup->ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(CanvasGroup::EffectOn(*inner->gameObject()).alpha, 0.5f);
  EXPECT_TRUE(CanvasGroup::EffectOn(*inner->gameObject()).interactable);
}

// Follows one image from native size through the fill methods, so each block depends on the 400 ×
// 200 rect set by SetNativeSize(). The rect is centred on its pivot, spanning -200..200 by
// -100..100, which the vertex positions below rely on.
TEST_F(GraphicsTests, ImageSizesAndMeshes) {
  Canvas* canvas = MakeOverlayCanvas();
  Texture2D* texture = Texture2D::New(256, 128);
  // Uses only part of the texture, so that the UVs end short of 1: 200 / 256 and 100 / 128 are
  // both 0.78125.
  Sprite* sprite = Sprite::Create(texture, Rect(0, 0, 200, 100), {0.5f, 0.5f}, 50);
  RectTransform* rect = MakeRect("Image", canvas->transform(), {10, 10});
  auto* image = rect->gameObject()->AddComponent<Image>();
  image->set_sprite(sprite);
  EXPECT_FLOAT_EQ(image->preferredWidth(), 400);  // 200 pixels at 50 per unit, canvas reference 100
  image->SetNativeSize();
  EXPECT_EQ(rect->rect().size(), Vector2(400, 200));
  Step();
  // Asserted rather than expected, since GetVertex(2) below needs the vertex to exist. Vertex 2 is
  // the quad's upper right corner.
  ASSERT_EQ(image->mesh().currentVertCount(), 4);
  EXPECT_EQ(image->mesh().GetVertex(2).uv0, Vector2(200.0f / 256, 100.0f / 128));

  image->set_type(Image::Type::Filled);
  image->set_fillMethod(Image::FillMethod::Horizontal);
  image->set_fillAmount(0.25f);
  Step();
  // A horizontal fill of 0.25 keeps 100 of the 400 units, measured from the left, so the right
  // edge moves from 200 to -100.
  EXPECT_EQ(image->mesh().GetVertex(2).position, Vector3(-200 + 100, 100, 0));
  image->set_fillMethod(Image::FillMethod::Radial360);
  Step();
  // A quarter from the bottom, clockwise: the lower-left quarter of the 400 × 200 rect.
  ASSERT_GT(image->mesh().currentIndexCount(), 0);
  // Staying at or below zero on both axes proves that nothing leaves the quarter; the small
  // tolerance absorbs rounding in the radial cut. The corner search afterwards proves that the
  // mesh reaches the far end of the quarter, which a smaller wedge would not.
  for (const UIVertex& v : image->mesh().vertices()) {
    EXPECT_LE(v.position.x, 0.001f);
    EXPECT_LE(v.position.y, 0.001f);
  }
  EXPECT_NE(std::find_if(image->mesh().vertices().begin(), image->mesh().vertices().end(),
                         [](const UIVertex& v) { return v.position.x == -200 && v.position.y == -100; }),
            image->mesh().vertices().end());
  // An empty fill must yield no vertices at all, not a quad of zero width.
  image->set_fillAmount(0);
  Step();
  EXPECT_EQ(image->mesh().currentVertCount(), 0);

  auto* raw = MakeRect("Raw", canvas->transform())->gameObject()->AddComponent<RawImage>();
  raw->set_texture(texture);
  raw->set_uvRect({0, 0, 0.5f, 1});
  // The native size counts just the part of the texture inside the UV rect: half of 256 across and
  // the full 128 down.
  raw->SetNativeSize();
  EXPECT_EQ(raw->rectTransform()->rect().size(), Vector2(128, 128));
}

// Vertices 0 to 3 are the shadow and 4 to 7 the untouched graphic. The copies have to come first
// because triangles are drawn in index order, which puts the shadow behind.
TEST_F(GraphicsTests, ShadowAndOutlineAddOffsetCopiesFirst) {
  RectTransform* rect = MakeRect("Label", nullptr, {10, 10});
  auto* graphic = rect->gameObject()->AddComponent<RawImage>();
  auto* shadow = rect->gameObject()->AddComponent<Shadow>();
  shadow->effectDistance = {2, -3};
  graphic->Rebuild();
  ASSERT_EQ(graphic->mesh().currentVertCount(), 8);
  EXPECT_EQ(graphic->mesh().GetVertex(0).position, Vector3(-5 + 2, -5 - 3, 0));
  // The copy takes its alpha from the effect, about half of 255, instead of the graphic's own.
  EXPECT_EQ(graphic->mesh().GetVertex(0).color.a, 128);
  EXPECT_EQ(graphic->mesh().GetVertex(4).position, Vector3(-5, -5, 0));
  EXPECT_EQ(graphic->mesh().currentIndexCount(), 12);
  // Removed at once, so that the next count comes from the outline alone: four offset copies plus
  // the original make 5 × 4 = 20 vertices.
  Object::DestroyImmediate(shadow);
  rect->gameObject()->AddComponent<Outline>();
  graphic->Rebuild();
  EXPECT_EQ(graphic->mesh().currentVertCount(), 20);
}

TEST_F(GraphicsTests, AMaskCanHideItsGraphic) {
  auto* graphic = MakeRect("Mask")->gameObject()->AddComponent<RawImage>();
  auto* mask = graphic->gameObject()->AddComponent<Mask>();
  graphic->Rebuild();
  EXPECT_EQ(graphic->mesh().currentVertCount(), 4);
  // A plain field write, so the mesh is rebuilt by hand before it is read again. Hiding the
  // graphic empties its mesh instead of disabling the component.
  mask->showMaskGraphic = false;
  graphic->Rebuild();
  EXPECT_EQ(graphic->mesh().currentVertCount(), 0);
}

TEST_F(GraphicsTests, CoreMeasurerAdvancesWrapsAndAligns) {
  TextGenerationSettings s;
  s.fontSize = 10;
  EXPECT_FLOAT_EQ(TextGenerator::GetPreferredWidth("hello", s), 25);
  // Tags take no width while rich text is on: "hi" and the space give 15, the two wide characters
  // 20. With rich text off, the three characters of "<b>" count as 15.
  EXPECT_FLOAT_EQ(TextGenerator::GetPreferredWidth("<b>hi</b> 日本", s), 35);  // 3 narrow, 2 wide
  s.richText = false;
  EXPECT_FLOAT_EQ(TextGenerator::GetPreferredWidth("<b>", s), 15);
  s.richText = true;
  // With a line break, the widest line decides: "abcd" gives 4 × 5 = 20.
  EXPECT_FLOAT_EQ(TextGenerator::GetPreferredWidth("ab\nabcd", s), 20);
  s.generationExtents = {30, 0};  // six narrow characters per line
  // The text breaks into "aa bb" and "cc dd", each 25 wide in a limit of 30. The zero height in
  // the extents does not cap the preferred height.
  EXPECT_FLOAT_EQ(TextGenerator::GetPreferredHeight("aa bb cc dd", s), 2 * 12);
  s.lineSpacing = 2;
  EXPECT_FLOAT_EQ(TextGenerator::GetPreferredHeight("aa bb cc dd", s), 2 * 24);

  TextGenerator generator;
  TextGenerationSettings box;
  box.fontSize = 10;
  box.generationExtents = {100, 36};
  // With the pivot at the lower left, the character boxes are measured from the box's lower left
  // corner with y upward.
  box.pivot = {0, 0};
  box.textAnchor = TextAnchor::UpperRight;
  generator.Populate("abc", box);
  ASSERT_EQ(generator.characterCount(), 3);
  // "abc" is 15 wide, so right alignment starts it at 100 - 15 = 85, and the top line sits at 36 -
  // 12 = 24. Centred below, it starts at (100 - 15) / 2 = 42.5.
  EXPECT_EQ(generator.layout().characters[0].box, Rect(85, 24, 5, 12));
  box.textAnchor = TextAnchor::LowerCenter;
  generator.Populate("abc", box);
  EXPECT_EQ(generator.layout().characters[0].box, Rect(42.5f, 0, 5, 12));
  // A width of 10 holds two characters, giving three lines of 12; 36 exceeds the height of 25, but
  // 24 does not.
  box.generationExtents = {10, 25};  // two lines fit, the third is truncated
  box.textAnchor = TextAnchor::UpperLeft;
  generator.Populate("aa bb cc", box);
  EXPECT_EQ(generator.lineCount(), 2);
}

// Links are recorded against the visible text "Read the terms and more", so tags do not count
// towards firstCharIndex: the first link starts at 5, the second at 19. Both quote styles must be
// accepted for the id.
TEST_F(GraphicsTests, RichTextLinksAreListedAndHitByScreenPoint) {
  Canvas* canvas = MakeOverlayCanvas();
  RectTransform* rect = MakeRect("Label", canvas->transform(), {300, 40});
  auto* label = rect->gameObject()->AddComponent<RichTextLabel>();
  label->set_fontSize(20);
  label->set_text("Read <link=\"terms\">the terms</link> and <link='privacy'>more</link>");
  ASSERT_EQ(label->links().size(), 2u);
  EXPECT_EQ(label->links()[0].id, "terms");
  EXPECT_EQ(label->links()[0].text, "the terms");
  EXPECT_EQ(label->links()[0].firstCharIndex, 5);
  EXPECT_EQ(label->links()[1].id, "privacy");
  // The label's rect spans x 490..790 and y 340..380 on the screen; characters are 10 wide.
  EXPECT_EQ(label->FindIntersectingLink({490 + 10 * 6 + 5, 370}, nullptr), 0);
  // Character 0 lies outside both links, and the next point is below the rect; both answer -1. The
  // x of 10 × 19 + 5 is the middle of the "m" in "more", hence link 1.
  EXPECT_EQ(label->FindIntersectingLink({490 + 5, 370}, nullptr), -1);
  EXPECT_EQ(label->FindIntersectingLink({490 + 5, 300}, nullptr), -1);
  EXPECT_EQ(label->FindIntersectingLink({490 + 10 * 19 + 5, 370}, nullptr), 1);
}

TEST_F(GraphicsTests, TextReportsItsSettings) {
  auto* text = MakeRect("Label", nullptr, {50, 20})->gameObject()->AddComponent<Text>();
  text->set_fontSize(12);
  text->set_alignment(TextAnchor::MiddleCenter);
  text->set_horizontalOverflow(HorizontalWrapMode::Overflow);
  TextGenerationSettings s = text->GetGenerationSettings({50, 20});
  EXPECT_EQ(s.fontSize, 12);
  EXPECT_EQ(s.textAnchor, TextAnchor::MiddleCenter);
  EXPECT_EQ(s.horizontalOverflow, HorizontalWrapMode::Overflow);
  EXPECT_EQ(s.generationExtents, Vector2(50, 20));
  text->set_text("twelve chars");
  // Twelve characters of 6 make 72, wider than the 50 unit rect. Because horizontal overflow is
  // on, the text stays on one line, 1.2 × 12 = 14.4 high.
  EXPECT_FLOAT_EQ(text->preferredWidth(), 72);
  EXPECT_FLOAT_EQ(text->preferredHeight(), 14.4f);
}

}  // namespace
}  // namespace Engine
