/*
 * Checks how render assets come out of Resources. A test puts JSON manifests, sometimes with
 * picture bytes beside them, into the current Content through AddFile, loads them by path and
 * type, and compares the objects with what the manifests say. AddFile takes the path with the
 * Resources/ folder and the type suffix, while Load takes it without either. Files are added, and
 * console errors announced, before the load that meets them. The last two tests carry loaded
 * assets on into Instantiate and object templates, where a reference has to remain a reference to
 * the same loaded object.
 */
#include "engine/images/Images.hpp"
#include "engine/render/RenderAssets.hpp"

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Text3D.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "engine/scenes/Resources.hpp"
#include "engine/scenes/SceneWriter.hpp"
#include "engine/testing/SceneBuilder.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

class RenderAssetsTest : public Testing::WorldTest {
 protected:
  // The render module registers itself on the world, so the registry passed in goes unused.
  void RegisterComponents(ComponentRegistry& /*registry*/) override { RegisterRenderModule(world()); }
  static void AddFile(const std::string& path, const std::string& text) { Content::current().AddFile(path, text); }
};

// The sprite and the material both name the atlas by its resource path, so this also covers one
// manifest pulling in another: both must end up with the very texture a direct load returns.
TEST_F(RenderAssetsTest, ManifestsLoadAsTheirClasses) {
  AddFile("Resources/Textures/Atlas.texture.json",
          R"({"width": 256, "height": 128, "filterMode": "Point", "wrapMode": "Clamp"})");
  AddFile("Resources/Textures/Studio.rendertexture.json", R"({"width": 64, "height": 32, "depth": 0})");
  // The rect spans x 64 to 128 and y 0 to 32, inside the 256 x 128 atlas.
  AddFile("Resources/Sprites/Hat.sprite.json",
          R"({"texture": "Textures/Atlas", "rect": {"x": 64, "y": 0, "width": 64, "height": 32},
              "pivot": {"x": 0.5, "y": 0}, "pixelsPerUnit": 32})");
  AddFile("Resources/Materials/Wood.mat.json", R"({"shader": "Sprites/Default", "renderQueue": 2002,
      "properties": [{"name": "_Color", "type": "Color", "value": {"r": 1, "g": 0, "b": 0, "a": 1}},
                     {"name": "_Glow", "type": "Float", "value": 0.5},
                     {"name": "_MainTex", "type": "Texture", "value": "Textures/Atlas",
                      "offset": {"x": 0.25, "y": 0}, "scale": {"x": 2, "y": 2}}]})");

  auto* texture = Resources::Load<Texture2D>("Textures/Atlas");
  ASSERT_NE(nullptr, texture);
  EXPECT_EQ(256, texture->width());
  EXPECT_EQ(FilterMode::Point, texture->filterMode());
  EXPECT_EQ(TextureWrapMode::Clamp, texture->wrapMode());

  auto* studio = Resources::Load<RenderTexture>("Textures/Studio");
  ASSERT_NE(nullptr, studio);
  EXPECT_EQ(32, studio->height());
  EXPECT_EQ(0, studio->depth());
  EXPECT_FALSE(studio->IsCreated()) << "its buffer comes with its first use";

  auto* sprite = Resources::Load<Sprite>("Sprites/Hat");
  ASSERT_NE(nullptr, sprite);
  // A second load returns the same object rather than a new one, which is what lets tests compare
  // assets by pointer.
  EXPECT_EQ(sprite, Resources::Load<Sprite>("Sprites/Hat"));
  EXPECT_EQ(texture, sprite->texture());
  EXPECT_EQ(Rect(64, 0, 64, 32), sprite->rect());
  // The manifest gives the pivot as a fraction of the rect and pivot() answers in pixels: 0.5 x 64
  // = 32 and 0 x 32 = 0.
  EXPECT_EQ(Vector2(32, 0), sprite->pivot());
  // At 32 pixels per unit the 64 x 32 rect is 2 x 1 units. The pivot lies at the origin, in the
  // middle of the bottom edge, so x runs from -1 to 1 and y from 0 to 1, which puts the centre at
  // (0, 0.5).
  EXPECT_EQ(Bounds(Vector3(0, 0.5f, 0), Vector3(2, 1, 0)), sprite->bounds());

  auto* material = Resources::Load<Material>("Materials/Wood");
  ASSERT_NE(nullptr, material);
  EXPECT_EQ("Sprites/Default", material->shaderName());
  EXPECT_EQ(2002, material->renderQueue());
  // color() and the mainTexture getters are shorthands for the properties named _Color and
  // _MainTex; a property without such a getter, like _Glow, is read by its name.
  EXPECT_EQ(Color::red, material->color());
  EXPECT_FLOAT_EQ(0.5f, material->GetFloat("_Glow"));
  EXPECT_EQ(texture, material->mainTexture());
  EXPECT_EQ(Vector2(0.25f, 0), material->mainTextureOffset());
  EXPECT_EQ(Vector2(2, 2), material->mainTextureScale());
}

// An asset registered in code wins over a manifest at the same path. The Dot manifest describes a
// 1 x 1 sprite, yet Load returns the registered 8 x 8 one, and LoadAll lists that one once without
// adding a second made from the file.
TEST_F(RenderAssetsTest, TheProviderHoldsAssetsMadeInCode) {
  // The test keeps its own shared pointers to the end, so the raw pointers compared below stay
  // valid.
  auto texture = std::make_shared<Texture2D>(8, 8);
  auto sprite = std::make_shared<Sprite>(texture.get(), Rect(0, 0, 8, 8), Vector2(0.5f, 0.5f));
  Resources::provider().AddAsset("Textures/Dot", texture);
  Resources::provider().AddAsset("Sprites/Dot", sprite);
  AddFile("Resources/Sprites/Dot.sprite.json", R"({"rect": {"width": 1, "height": 1}})");
  EXPECT_EQ(sprite.get(), Resources::Load<Sprite>("Sprites/Dot"));
  // Asking for the base class Texture finds an asset registered as a Texture2D.
  EXPECT_EQ(texture.get(), Resources::Load<Texture>("Textures/Dot"));
  EXPECT_EQ((std::vector<Sprite*>{sprite.get()}), Resources::LoadAll<Sprite>("Sprites"));
}

// The two manifests are equal apart from their names. What decides whether a sprite gets a texture
// is the .png of the same name next to Drawn.
TEST_F(RenderAssetsTest, ASpriteWithoutArtHasNoTextureAndOneWithAPictureGetsOne) {
  AddFile("Resources/Sprites/Plain.sprite.json", R"({"rect": {"x": 0, "y": 0, "width": 10, "height": 20}})");
  AddFile("Resources/Sprites/Drawn.sprite.json", R"({"rect": {"x": 0, "y": 0, "width": 10, "height": 20}})");
  // These bytes are no real PNG, but the sprite still loads with a texture. Its height of 20
  // agrees with the sprite's rect, since there is no picture size to read.
  AddFile("Resources/Sprites/Drawn.png", "picture bytes");
  ASSERT_NE(nullptr, Resources::Load<Sprite>("Sprites/Plain"));
  EXPECT_EQ(nullptr, Resources::Load<Sprite>("Sprites/Plain")->texture());
  Texture2D* picture = Resources::Load<Sprite>("Sprites/Drawn")->texture();
  ASSERT_NE(nullptr, picture);
  // The picture's texture has a resource path of its own: the sprite's path, a # and the sprite's
  // name.
  EXPECT_EQ(picture, Resources::Load<Texture2D>("Sprites/Drawn#Drawn"));
  EXPECT_EQ(20, picture->height());
}

// Uses a real PNG, so the texture's size comes from the picture and not from the rect. The same
// bytes serve twice, once with a rect that fits and once with a rect one pixel too wide.
TEST_F(RenderAssetsTest, ASpritesPictureIsDecodedIntoItsTextureAndMustHoldItsRect) {
  // 3 x 2, top row first: red, green, blue over white, black, clear.
  Images::ImageData image{
      3, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255, 0, 0, 0, 255, 0, 0, 0, 0}};
  std::vector<uint8_t> png = Images::EncodePng(image);
  const std::string bytes(png.begin(), png.end());
  // The rect covers columns 1 and 2 of 3, so its right edge, 1 + 2 = 3, just touches the
  // picture's. The filter mode stands in the sprite's manifest but belongs to the texture made for
  // it.
  AddFile("Resources/Sprites/Flag.sprite.json",
          R"({"rect": {"x": 1, "y": 0, "width": 2, "height": 2}, "filterMode": "Point"})");
  AddFile("Resources/Sprites/Flag.png", bytes);
  Texture2D* picture = Resources::Load<Sprite>("Sprites/Flag")->texture();
  ASSERT_NE(nullptr, picture);
  // The texture is the whole 3 x 2 picture, although the sprite shows a 2 x 2 part of it.
  EXPECT_EQ(3, picture->width());
  EXPECT_EQ(2, picture->height());
  EXPECT_EQ(FilterMode::Point, picture->filterMode());
  // The texture keeps its bottom row first.
  EXPECT_EQ(
      picture->pixels(),
      (std::vector<Color32>{
          {255, 255, 255, 255}, {0, 0, 0, 255}, {0, 0, 0, 0}, {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}}));

  // A width of 4 reaches past the picture's 3 columns, so the sprite as a whole is refused instead
  // of being cut to fit.
  AddFile("Resources/Sprites/Wide.sprite.json", R"({"rect": {"x": 0, "y": 0, "width": 4, "height": 2}})");
  AddFile("Resources/Sprites/Wide.png", bytes);
  ExpectConsoleError("Sprites/Wide.sprite.json: the rect");
  EXPECT_EQ(nullptr, Resources::Load<Sprite>("Sprites/Wide")) << "a rect beyond its picture";
}

// A manifest that can't be used gives a null asset and a console error, not an exception. The
// message starts with the file's path so that the author of the content can find it.
TEST_F(RenderAssetsTest, BrokenManifestsAreErrorsNamingTheFileAndLoadAsAbsent) {
  // One broken manifest: where it goes, what it holds, and the part of the console message that
  // has to appear for it.
  struct Case {
    const char* path;
    const char* text;
    const char* error;
  };
  // Negative and Huge each occur with two different suffixes, so the type asked for in Load
  // decides which file is read. A new case needs a row here and a matching Load below, because it
  // is the load that produces the error.
  const Case cases[] = {
      {"Resources/Bad/Missing.sprite.json", R"({"texture": "Textures/None", "rect": {"width": 1, "height": 1}})",
       "Bad/Missing.sprite.json: the texture 'Textures/None' does not exist"},
      {"Resources/Bad/Negative.sprite.json", R"({"rect": {"width": -4, "height": 1}})",
       "Bad/Negative.sprite.json: the rect"},
      {"Resources/Bad/Negative.texture.json", R"({"width": -4, "height": 1})",
       "Bad/Negative.texture.json: the size -4 x 1 is negative"},
      {"Resources/Bad/Huge.texture.json", R"({"width": 100000, "height": 1})",
       "Bad/Huge.texture.json: the size 100000 x 1 exceeds 8192 x 8192"},
      {"Resources/Bad/Huge.rendertexture.json", R"({"width": 1, "height": 9000})",
       "Bad/Huge.rendertexture.json: the size 1 x 9000 lies outside 0 x 0 to 8192 x 8192"},
      {"Resources/Bad/Depth.rendertexture.json", R"({"width": 1, "height": 1, "depth": 8})",
       "Bad/Depth.rendertexture.json: a depth of 8 bits is not 0, 16, 24 or 32"},
      {"Resources/Bad/Kind.mat.json", R"({"properties": [{"name": "_M", "type": "Matrix"}]})",
       "Bad/Kind.mat.json: the property '_M' has the unknown type 'Matrix'"},
      {"Resources/Bad/NoTexture.mat.json", R"({"properties": [{"name": "_MainTex", "type": "Texture", "value": "X"}]})",
       "Bad/NoTexture.mat.json: the texture 'X' of '_MainTex' does not exist"},
      {"Resources/Bad/Text.mat.json", "[1, 2]", "Bad/Text.mat.json: a manifest is a JSON object"},
  };
  // All the files and expected errors are in place before the first load, so the order of the
  // loads below doesn't have to follow the table.
  for (const Case& c : cases) {
    AddFile(c.path, c.text);
    ExpectConsoleError(c.error);
  }
  EXPECT_EQ(nullptr, Resources::Load<Sprite>("Bad/Missing"));
  EXPECT_EQ(nullptr, Resources::Load<Sprite>("Bad/Negative"));
  EXPECT_EQ(nullptr, Resources::Load<Texture2D>("Bad/Negative"));
  EXPECT_EQ(nullptr, Resources::Load<Texture2D>("Bad/Huge"));
  EXPECT_EQ(nullptr, Resources::Load<RenderTexture>("Bad/Huge"));
  EXPECT_EQ(nullptr, Resources::Load<RenderTexture>("Bad/Depth"));
  EXPECT_EQ(nullptr, Resources::Load<Material>("Bad/Kind"));
  EXPECT_EQ(nullptr, Resources::Load<Material>("Bad/NoTexture"));
  EXPECT_EQ(nullptr, Resources::Load<Material>("Bad/Text"));
}

// Copying a renderer copies its own settings but shares the assets it points to, whereas
// instantiating an asset directly does make a second one.
TEST_F(RenderAssetsTest, InstantiateKeepsAssetReferencesAndCopiesSettings) {
  AddFile("Resources/Sprites/Hat.sprite.json", R"({"rect": {"width": 100, "height": 100}})");
  AddFile("Resources/Materials/Wood.mat.json", R"({"shader": "Sprites/Default"})");
  auto* sprite = Resources::Load<Sprite>("Sprites/Hat");
  auto* wood = Resources::Load<Material>("Materials/Wood");
  Testing::SceneBuilder builder;
  builder.Object("Hat").Add<SpriteRenderer>([&](SpriteRenderer& r) {
    r.set_sprite(sprite);
    r.set_sharedMaterial(wood);
    r.set_color(Color::yellow);
    r.set_flipX(true);
    r.set_sortingOrder(3);
  });
  // Build returns the built objects, and the one object described above is at the front.
  auto* original = builder.Build().front()->GetComponent<SpriteRenderer>();
  // Reading material() gives the original renderer a private instance, which is then tinted blue.
  // The copy must come out with wood all the same: an instance belongs to the renderer that made
  // it and isn't handed on.
  original->material()->set_color(Color::blue);

  auto* copy = Instantiate(original);
  EXPECT_EQ(sprite, copy->sprite());
  EXPECT_EQ(wood, copy->sharedMaterial());
  EXPECT_EQ(Color::yellow, copy->color());
  EXPECT_TRUE(copy->flipX());
  EXPECT_EQ(3, copy->sortingOrder());

  // Here the material itself is the thing copied, so a new object is right. Its name is that of
  // the asset, taken from the file name Wood, with (Clone) added, and the shader comes along.
  Material* clone = Instantiate(wood);
  EXPECT_NE(wood, clone);
  EXPECT_EQ("Wood(Clone)", clone->name());
  EXPECT_EQ("Sprites/Default", clone->shaderName());
}

// Goes both ways: a template's JSON becomes a GameObject with its components filled in, and
// writing that object gives the asset reference back in its stored form.
TEST_F(RenderAssetsTest, TemplatesStoreRenderComponentsWithTheirAssets) {
  AddFile("Resources/Sprites/Hat.sprite.json", R"({"rect": {"width": 100, "height": 100}})");
  AddFile("Resources/Materials/Wood.mat.json", R"({"shader": "Sprites/Default"})");
  // Fields are keyed by their stored m_ names. An asset reference is an object with an asset path,
  // a material list is an array of these, and enums are plain numbers.
  AddFile("Resources/Props/Hat.template.json", R"({"format": 1, "objects": [
    {"id": 1, "name": "Hat", "components": [
      {"id": 2, "type": "SpriteRenderer", "fields": {"m_Sprite": {"asset": "Sprites/Hat"},
        "m_Materials": [{"asset": "Materials/Wood"}], "m_Color": {"r": 1, "g": 0, "b": 0, "a": 1},
        "m_SortingOrder": 4, "m_MaskInteraction": 1}},
      {"id": 3, "type": "LineRenderer", "fields": {"m_Positions": [{"x": 1, "y": 2, "z": 3}]}},
      {"id": 4, "type": "Text3D", "fields": {"m_Text": "1.50", "m_FontSize": 40, "m_Anchor": 4}}]}]})");
  auto* hat = Resources::Load<GameObject>("Props/Hat");
  ASSERT_NE(nullptr, hat);
  auto* renderer = hat->GetComponent<SpriteRenderer>();
  ASSERT_NE(nullptr, renderer);
  // The stored path leads to the same object that a direct load gives, not to a copy private to
  // the template.
  EXPECT_EQ(Resources::Load<Sprite>("Sprites/Hat"), renderer->sprite());
  EXPECT_EQ(Resources::Load<Material>("Materials/Wood"), renderer->sharedMaterial());
  EXPECT_EQ(Color::red, renderer->color());
  EXPECT_EQ(4, renderer->sortingOrder());
  // The stored 1 reads back as VisibleInsideMask, and further down the anchor's 4 as MiddleCenter.
  // Renumbering either enum would change the meaning of stored templates.
  EXPECT_EQ(SpriteMaskInteraction::VisibleInsideMask, renderer->maskInteraction());
  EXPECT_EQ((std::vector<Vector3>{{1, 2, 3}}), hat->GetComponent<LineRenderer>()->GetPositions());
  auto* price = hat->GetComponent<Text3D>();
  ASSERT_NE(nullptr, price);
  EXPECT_EQ("1.50", price->text());
  EXPECT_EQ(40, price->fontSize());
  EXPECT_EQ(TextAnchor::MiddleCenter, price->anchor());

  // The sprite has to be written as its path and not as its contents. The search text holds no
  // spaces, so it also depends on the writer's compact layout; on failure the whole output is
  // printed.
  std::string written = SceneWriter::WriteTemplate(*hat, false);
  EXPECT_NE(std::string::npos, written.find(R"("m_Sprite":{"asset":"Sprites/Hat"})")) << written;
}

}  // namespace
}  // namespace Engine
