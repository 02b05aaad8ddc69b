/*
 * Checks the state behind rendering: the pixel buffer of a render texture, the active texture that
 * GL::Clear writes to, the limits on making sprites, the sorting layers of the project settings,
 * and pictures owed to a texture and drawn later. A render texture starts without a buffer and
 * gets one from Create or from becoming active. Pixel checks therefore come after one of these
 * steps.
 */
#include "engine/render/RenderTexture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <span>

#include "engine/render/GL.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SortingLayer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/scenes/ProjectSettings.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

using RenderStateTest = Testing::WorldTest;

TEST_F(RenderStateTest, ARenderTextureHasABufferBetweenCreateAndRelease) {
  RenderTexture* texture = RenderTexture::New(4, 2, 16);
  EXPECT_FALSE(texture->IsCreated());
  EXPECT_EQ(16, texture->depth());
  EXPECT_TRUE(texture->Create());
  // One entry per pixel, 4 x 2 = 8. After Release the same call gives an empty list.
  EXPECT_EQ(8u, texture->pixels().size());
  texture->Release();
  EXPECT_FALSE(texture->IsCreated());
  EXPECT_TRUE(texture->pixels().empty());
  EXPECT_THROW(texture->set_width(-1), ArgumentError);
}

TEST_F(RenderStateTest, GLClearFillsTheActiveTextureAndADestroyedOneIsNoLongerActive) {
  RenderTexture* texture = RenderTexture::New(2, 2);
  GL::Clear(true, true, Color::blue);  // the screen: nothing kept
  // Making a texture active gives it its buffer, without a call to Create.
  RenderTexture::set_active(texture);
  EXPECT_TRUE(texture->IsCreated());
  GL::Clear(true, true, Color::blue);
  EXPECT_EQ(Color32(0, 0, 255, 255), texture->GetPixel32(1, 1));
  // The second argument turns clearing of the colour off, so the blue from before has to survive
  // the red.
  GL::Clear(true, false, Color::red);
  EXPECT_EQ(Color32(0, 0, 255, 255), texture->GetPixel32(1, 1));
  // Destroying the active texture also resets active() to null, so that later drawing has no dead
  // target.
  Object::DestroyImmediate(texture);
  EXPECT_EQ(nullptr, RenderTexture::active());
}

TEST_F(RenderStateTest, SpritesOutsideTheirTextureAreNotMade) {
  Texture2D* texture = Texture2D::New(10, 10);
  ExpectConsoleError("Could not create a sprite: the rect");
  // The rect runs from x 5 to 15 in a texture 10 wide.
  EXPECT_EQ(nullptr, Sprite::Create(texture, Rect(5, 5, 10, 1), Vector2(0.5f, 0.5f)));
  ExpectConsoleError("pixels per unit must be positive");
  // The final argument is the pixels per unit, which divides the rect's size, so 0 is refused even
  // though this rect fits.
  EXPECT_EQ(nullptr, Sprite::Create(texture, Rect(0, 0, 1, 1), Vector2(0.5f, 0.5f), 0));
  // With no texture there are no edges to check the rect against. At 50 pixels per unit, 50 x 100
  // pixels become 1 x 2 units, centred on the origin by the middle pivot.
  Sprite* sprite = Sprite::Create(nullptr, Rect(0, 0, 50, 100), Vector2(0.5f, 0.5f), 50);
  ASSERT_NE(nullptr, sprite);
  EXPECT_EQ(Bounds(Vector3(), Vector3(1, 2, 0)), sprite->bounds());
}

TEST_F(RenderStateTest, SortingLayersComeFromTheProjectSettings) {
  ProjectSettings::current().sortingLayers = {"Default", "Back", "Front"};
  auto* renderer = GameObject::Create("A")->AddComponent<SpriteRenderer>();
  EXPECT_EQ("Default", renderer->sortingLayerName());
  renderer->set_sortingLayerName("Front");
  // A layer's id is its place in the settings' list, counted from 0, so Front is 2.
  EXPECT_EQ(2, renderer->sortingLayerID());
  EXPECT_EQ("Front", renderer->sortingLayerName());
  // An unknown name isn't kept: the renderer goes to layer 0, Default. An id outside the list,
  // like 7 here, has a placeholder name.
  renderer->set_sortingLayerName("Nowhere");
  EXPECT_EQ(0, renderer->sortingLayerID());
  EXPECT_EQ("<unknown layer>", SortingLayer::IDToName(7));
}

// A picture owed and then withdrawn (an empty one owed in its place) leaves nothing to draw behind:
// a withdrawn texture stayed listed, so drawing every owed picture never ended, and a destroyed one
// was left behind in the list.
TEST_F(RenderStateTest, OwingNoPictureWithdrawsTheOneOwed) {
  // Counts its draws and paints the texture red, so the test can tell both how many pictures were
  // drawn and where.
  struct Red final : OwedPicture {
    int32_t* draws;
    explicit Red(int32_t* counter) : draws(counter) {}
    void DrawInto(std::span<Color32> pixels) override {
      ++*draws;
      for (Color32& pixel : pixels) pixel = Color32(255, 0, 0, 255);
    }
  };
  int32_t draws = 0;
  RenderTexture* withdrawn = RenderTexture::New(2, 2);
  RenderTexture* kept = RenderTexture::New(2, 2);
  withdrawn->Create();
  kept->Create();
  // Withdrawing when nothing is owed has to be harmless too.
  withdrawn->Owe(nullptr);
  EXPECT_FALSE(withdrawn->owesPicture());
  withdrawn->Owe(std::make_unique<Red>(&draws));
  kept->Owe(std::make_unique<Red>(&draws));
  // Withdraws a picture that is really owed. The texture is then destroyed, so a leftover entry
  // for it in the list would be met by the draw below.
  withdrawn->Owe(nullptr);
  EXPECT_FALSE(withdrawn->owesPicture());
  Object::DestroyImmediate(withdrawn);
  RenderTexture::DrawEveryOwedPicture();
  // Two pictures were owed but one was withdrawn, so a single draw is left, the one for kept.
  EXPECT_EQ(1, draws);
  EXPECT_FALSE(kept->owesPicture());
  EXPECT_EQ(Color32(255, 0, 0, 255), kept->GetPixel32(1, 1));
}

}  // namespace
}  // namespace Engine
