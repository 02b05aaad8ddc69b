/*
 * Checks how a fitter sizes a rect from the aspect ratio of the picture beside it, for sprites and
 * for raw textures. Setting the mode fits the rect at once, and so does SetDirty after the picture
 * changes, while a layout pass puts the work off to the next frame. While it is active the fitter
 * is registered as the driver of the rect, and disabling it gives the rect up.
 */
#include <gtest/gtest.h>

#include "External/Services/Utils/Runtime/Ui/AspectRatioFitterForImage.hpp"
#include "External/Services/Utils/Runtime/Ui/AspectRatioFitterForRawImage.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/RectTransform.hpp"

namespace {

using namespace Engine;

class AspectRatioFitterTest : public Testing::WorldTest {
 protected:
  // Makes an object with a rect of the given size; a null parent makes it a root. The size is
  // written as sizeDelta, which equals the real size only while the anchors coincide.
  RectTransform* MakeRect(const char* name, Transform* parent, Vector2 size) {
    auto* rect = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    rect->set_sizeDelta(size);
    return rect;
  }
};

TEST_F(AspectRatioFitterTest, WidthControlsHeightFromTheSpriteOrASquare) {
  RectTransform* rect = MakeRect("Picture", nullptr, {200, 30});
  auto* image = rect->gameObject()->AddComponent<Image>();
  auto* fitter = rect->gameObject()->AddComponent<AspectRatioFitterForImage>();
  fitter->set_aspectMode(AspectMode::WidthControlsHeight);
  EXPECT_FLOAT_EQ(200, rect->rect().height());  // no sprite: 1 × 1
  image->set_sprite(Sprite::Create(Texture2D::New(400, 100), Rect(0, 0, 400, 100), {0.5f, 0.5f}));
  // A ratio of 400 / 100 = 4 turns the width of 200 into a height of 50, without a frame step in
  // between.
  fitter->SetDirty();
  EXPECT_FLOAT_EQ(50, rect->rect().height());
  EXPECT_EQ(fitter, rect->driver());
  // Only the height is driven in this mode; the width stays free for others to set, since it is
  // the input.
  EXPECT_EQ(DrivenTransformProperties::SizeDeltaY, rect->drivenProperties());
  EXPECT_FLOAT_EQ(200, fitter->preferredWidth());
  EXPECT_FLOAT_EQ(50, fitter->minHeight());
  EXPECT_FLOAT_EQ(-1, fitter->flexibleWidth());
}

TEST_F(AspectRatioFitterTest, HeightControlsWidthFromTheTexture) {
  RectTransform* rect = MakeRect("Picture", nullptr, {10, 60});
  rect->gameObject()->AddComponent<RawImage>()->set_texture(Texture2D::New(256, 128));
  auto* fitter = rect->gameObject()->AddComponent<AspectRatioFitterForRawImage>();
  fitter->set_aspectMode(AspectMode::HeightControlsWidth);
  // The ratio is 256 / 128 = 2, so the height of 60 gives a width of 120 and the starting width of
  // 10 is overwritten.
  EXPECT_FLOAT_EQ(120, rect->rect().width());
}

TEST_F(AspectRatioFitterTest, FitAndEnvelopeStretchInsideTheParent) {
  RectTransform* parent = MakeRect("Parent", nullptr, {1000, 500});
  RectTransform* rect = MakeRect("Picture", parent, {10, 10});
  rect->gameObject()->AddComponent<Image>();
  auto* fitter = rect->gameObject()->AddComponent<AspectRatioFitterForImage>();
  fitter->set_aspectMode(AspectMode::FitInParent);
  // Without a sprite the ratio is 1, so the largest square inside 1000 × 500 is 500 × 500. The
  // anchors span the parent, which makes sizeDelta the difference from the parent's size: 500 -
  // 1000 = -500 and 500 - 500 = 0.
  EXPECT_EQ(Vector2(-500, 0), rect->sizeDelta());
  EXPECT_EQ(Vector2(500, 500), rect->rect().size());
  EXPECT_EQ(Vector2::zero, rect->anchorMin());
  EXPECT_EQ(Vector2::one, rect->anchorMax());
  fitter->set_aspectMode(AspectMode::EnvelopeParent);
  // The smallest square that covers the parent is 1000 × 1000, so now the height exceeds the
  // parent by 500.
  EXPECT_EQ(Vector2(0, 500), rect->sizeDelta());
  EXPECT_EQ(Vector2(1000, 1000), rect->rect().size());
}

TEST_F(AspectRatioFitterTest, LayoutPassesDeferToTheNextFrameAndDisablingReleasesTheRect) {
  RectTransform* rect = MakeRect("Picture", nullptr, {200, 30});
  auto* image = rect->gameObject()->AddComponent<Image>();
  auto* fitter = rect->gameObject()->AddComponent<AspectRatioFitterForImage>();
  fitter->set_aspectMode(AspectMode::WidthControlsHeight);
  image->set_sprite(Sprite::Create(Texture2D::New(400, 100), Rect(0, 0, 400, 100), {0.5f, 0.5f}));
  fitter->SetLayoutHorizontal();
  // Still the square fit made before the sprite was set: neither the new sprite nor the layout
  // call has resized the rect within this frame.
  EXPECT_FLOAT_EQ(200, rect->rect().height());
  Step();
  EXPECT_FLOAT_EQ(50, rect->rect().height());
  fitter->set_enabled(false);
  EXPECT_EQ(nullptr, rect->driver());
}

}  // namespace
