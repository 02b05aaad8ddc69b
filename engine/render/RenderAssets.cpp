/*
 * Turns the bytes of render manifests into live textures, render textures, sprites and materials.
 * RegisterRenderAssets ties each file suffix to a loader; a loader parses the JSON, lets a small
 * manifest struct pull its settings out of it, checks the values and then builds the object. The
 * returned list holds the assets that the file yields, and an empty list means it yields none,
 * with a console error written on the way. Sprites and materials refer to other assets by path and
 * load them through Resources while they are being built themselves.
 */
#include "engine/render/RenderAssets.hpp"

#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/console/Console.hpp"
#include "engine/data/JsonFieldReader.hpp"
#include "engine/data/MathsFields.hpp"
#include "engine/jsonparse/Parse.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshManifest.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/scenes/AssetKinds.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/Resources.hpp"
#include "support/Format.hpp"

namespace Engine {

namespace {

using Assets = std::vector<std::shared_ptr<Object>>;

// Parses the manifest and reads its settings; false (after the error) when it is not a JSON object.
template <class Manifest>
bool ReadManifest(const AssetFile& file, nlohmann::json& document, Manifest& manifest) {
  // The caller owns the document because LoadMaterial goes back to it for "properties", a list
  // that its manifest struct does not visit.
  document = Json::ParseOrDiscarded(file.bytes);
  // A discarded parse result is not an object either, so malformed text ends here along with valid
  // JSON of another kind, such as a top-level list.
  if (!document.is_object()) {
    Console::Error(Support::Format("{0}: a manifest is a JSON object.", file.contentPath));
    return false;
  }
  JsonFieldReader reader(document, file.contentPath);
  manifest.VisitFields(reader);
  return true;
}

// Returning the empty list from here lets a loader report a problem and give up in a single return
// statement.
Assets Fail(const AssetFile& file, const std::string& problem) {
  Console::Error(Support::Format("{0}: {1}; the asset is absent.", file.contentPath, problem));
  return {};
}

// Reads one value that belongs to no manifest struct, such as a material property. The value is
// handed over directly, so the reader is built on an empty object, and path says where the value
// sits, for example "properties._Color.offset".
template <class T>
void Read(const nlohmann::json& value, T& field, const AssetFile& file, const std::string& path) {
  JsonFieldReader(nlohmann::json::object(), file.contentPath).Read(value, FieldRef{&FieldTypeOf<T>(), &field}, path);
}

// The initial values double as the defaults for settings that the manifest leaves out. A manifest
// without a size therefore asks for a 0 x 0 texture, which passes the range checks in LoadTexture.
struct TextureManifest {
  int32_t width = 0;
  int32_t height = 0;
  TextureFormat format = TextureFormat::RGBA32;
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;
  bool mipChain = false;
  bool readable = true;

  void VisitFields(FieldVisitor& v) {
    v("width", width);
    v("height", height);
    v("format", format);
    v("filterMode", filterMode);
    v("wrapMode", wrapMode);
    v("mipChain", mipChain);
    v("readable", readable);
  }
};

Assets LoadTexture(const AssetFile& file) {
  nlohmann::json document;
  TextureManifest manifest;
  if (!ReadManifest(file, document, manifest)) return {};
  // Both sizes are checked before the texture is constructed. Zero and kMaxSize itself are
  // accepted.
  if (manifest.width < 0 || manifest.height < 0)
    return Fail(file, Support::Format("the size {0} x {1} is negative", manifest.width, manifest.height));
  if (manifest.width > Texture::kMaxSize || manifest.height > Texture::kMaxSize)
    return Fail(file, Support::Format("the size {0} x {1} exceeds {2} x {2}", manifest.width, manifest.height,
                                      Texture::kMaxSize));
  auto texture = std::make_shared<Texture2D>(manifest.width, manifest.height, manifest.format, manifest.mipChain);
  texture->set_name(file.name);
  texture->set_filterMode(manifest.filterMode);
  texture->set_wrapMode(manifest.wrapMode);
  // Giving up readability comes last, once the name and the sampling settings are in place.
  if (!manifest.readable) texture->Apply(false, true);
  return {texture};
}

// A render texture's settings; its buffer is made on first use, RGBA8 whatever format.
struct RenderTextureManifest {
  int32_t width = 0;
  int32_t height = 0;
  int32_t depth = 24;
  FilterMode filterMode = FilterMode::Bilinear;

  void VisitFields(FieldVisitor& v) {
    v("width", width);
    v("height", height);
    v("depth", depth);
    v("filterMode", filterMode);
  }
};

Assets LoadRenderTexture(const AssetFile& file) {
  nlohmann::json document;
  RenderTextureManifest manifest;
  if (!ReadManifest(file, document, manifest)) return {};
  // The RenderTexture constructor throws for the same range, so checking first turns a bad
  // manifest into a console error and an absent asset instead of an exception.
  if (manifest.width < 0 || manifest.height < 0 || manifest.width > Texture::kMaxSize ||
      manifest.height > Texture::kMaxSize)
    return Fail(file, Support::Format("the size {0} x {1} lies outside 0 x 0 to {2} x {2}", manifest.width,
                                      manifest.height, Texture::kMaxSize));
  // The constructor stores the depth as given, so a value such as 8 has to be turned away here.
  if (manifest.depth != 0 && manifest.depth != 16 && manifest.depth != 24 && manifest.depth != 32)
    return Fail(file, Support::Format("a depth of {0} bits is not 0, 16, 24 or 32", manifest.depth));
  // No format is passed, so the texture declares RenderTextureFormat::Default. Create is not
  // called either, which leaves it without pixels until something uses it.
  auto texture = std::make_shared<RenderTexture>(manifest.width, manifest.height, manifest.depth);
  texture->set_name(file.name);
  texture->set_filterMode(manifest.filterMode);
  return {texture};
}

// An empty texture path is what sends LoadSprite looking for a picture beside the manifest. When a
// path is given, filterMode is read but not applied, since the named texture has sampling settings
// of its own.
struct SpriteManifest {
  std::string texture;
  Rect rect;
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  Vector4 border;
  FilterMode filterMode = FilterMode::Bilinear;  // of the picture beside the manifest

  void VisitFields(FieldVisitor& v) {
    v("texture", texture);
    v("rect", rect);
    v("pivot", pivot);
    v("pixelsPerUnit", pixelsPerUnit);
    v("border", border);
    v("filterMode", filterMode);
  }
};

// The bytes of the picture beside the manifest ("Hat.sprite.json" and "Hat.png", else "Hat.jpg").
std::optional<std::string> Picture(const AssetFile& file) {
  // Cuts the 12 characters of the suffix, so "Art/Hat.sprite.json" becomes "Art/Hat". This relies
  // on the path ending in ".sprite.json", the suffix LoadSprite is registered for.
  std::string base = file.contentPath.substr(0, file.contentPath.size() - std::string_view(".sprite.json").size());
  // The order decides which picture wins when both exist: the .jpg is read only if there is no
  // .png.
  for (const char* extension : {".png", ".jpg"})
    if (std::optional<std::string> bytes = Content::current().Read(base + extension)) return bytes;
  return std::nullopt;
}

// The picture as a texture sampled as the manifest says, its pixels decoded by the image module; a
// picture that cannot be decoded (the texture warns) leaves a blank texture covering the sprite's rect.
std::shared_ptr<Texture2D> PictureTexture(const AssetFile& file, const SpriteManifest& manifest,
                                          const std::string& picture) {
  // Rounding up keeps a fractional rect covered: an xMax of 40.2 gives a width of 41. The caller
  // must already have checked the rect against kMaxSize, which bounds both the conversion to
  // int32_t and the memory taken.
  auto texture = std::make_shared<Texture2D>(static_cast<int32_t>(std::ceil(manifest.rect.xMax())),
                                             static_cast<int32_t>(std::ceil(manifest.rect.yMax())));
  texture->set_name(file.name);
  texture->set_filterMode(manifest.filterMode);
  // Decoding may change the texture's size to that of the picture, which is why LoadSprite checks
  // the rect again afterwards. The result is not tested here because a failed decode is meant to
  // leave the blank texture in use.
  texture->LoadImage(std::span(reinterpret_cast<const uint8_t*>(picture.data()), picture.size()));
  return texture;
}

// Finds the sprite's texture in one of three ways: the one named by path, the picture beside the
// manifest, or none at all, in which case the sprite is built with a null texture and its rect is
// not compared with any size.
Assets LoadSprite(const AssetFile& file) {
  nlohmann::json document;
  SpriteManifest manifest;
  if (!ReadManifest(file, document, manifest)) return {};
  const Rect& rect = manifest.rect;
  // The test is written as a negated "at least zero" so that a NaN size, for which every
  // comparison is false, fails as well. An empty rect passes.
  if (!(rect.width() >= 0 && rect.height() >= 0))
    return Fail(file, "the rect " + rect.ToString() + " has a negative size");
  // Zero is refused along with negative numbers, and the negated form catches NaN too.
  if (!(manifest.pixelsPerUnit > 0))
    return Fail(file, Support::Format("pixels per unit must be positive, not {0}", manifest.pixelsPerUnit));
  Texture2D* texture = nullptr;
  // Owns a texture made here from a picture, while the plain pointer above is what the sprite is
  // given in either case.
  std::shared_ptr<Texture2D> companion;
  if (!manifest.texture.empty()) {
    texture = Resources::Load<Texture2D>(manifest.texture);
    // A path that leads nowhere is an error, with no fallback to a picture beside the manifest.
    if (!texture) return Fail(file, "the texture '" + manifest.texture + "' does not exist");
    if (!Sprite::Inside(rect, texture->width(), texture->height()))
      return Fail(file, Support::Format("the rect {0} lies outside the {1} x {2} texture '{3}'", rect.ToString(),
                                        texture->width(), texture->height(), manifest.texture));
  } else if (std::optional<std::string> picture = Picture(file)) {
    // The real picture size is not known before decoding, so this first check only bounds the
    // texture that PictureTexture allocates from the rect.
    if (!Sprite::Inside(rect, Texture::kMaxSize, Texture::kMaxSize))
      return Fail(file, Support::Format("the rect {0} lies outside the largest picture ({1} x {1})", rect.ToString(),
                                        Texture::kMaxSize));
    companion = PictureTexture(file, manifest, *picture);
    // Now the decoded size counts: a 64 x 64 rect on a 32 x 32 picture fails here. If decoding
    // failed, the blank texture was sized from the rect, so the sprite still loads.
    if (!Sprite::Inside(rect, companion->width(), companion->height()))
      return Fail(file, Support::Format("the rect {0} lies outside its {1} x {2} picture", rect.ToString(),
                                        companion->width(), companion->height()));
    texture = companion.get();
  }
  auto sprite = std::make_shared<Sprite>(texture, rect, manifest.pivot, manifest.pixelsPerUnit, manifest.border);
  sprite->set_name(file.name);
  // The list carries ownership of the picture's texture out of this function next to the sprite,
  // which was only given a plain pointer to it.
  if (companion) return {sprite, companion};
  return {sprite};
}

// Sets one listed property; false (after naming the problem) when the entry is broken.
bool ReadProperty(const nlohmann::json& entry, Material& material, const AssetFile& file, std::string& problem) {
  // Yields an empty string for a key that is absent or holds something other than a string, so the
  // checks below need to handle only one case.
  auto text = [&](const char* key) {
    auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
  };
  // Looking up keys before the object check is fine, because find on a JSON value that is not an
  // object returns end().
  std::string name = text("name"), type = text("type");
  if (!entry.is_object() || name.empty()) {
    problem = "each property is an object with a \"name\"";
    return false;
  }
  std::string path = "properties." + name;
  // A missing value is passed on as JSON null. For a texture that has the same effect as an empty
  // string: the property is set to no texture, without an error.
  nlohmann::json value = entry.contains("value") ? entry["value"] : nlohmann::json();
  if (type == "Color") {
    Color color;
    Read(value, color, file, path);
    material.SetColor(name, color);
  } else if (type == "Float" || type == "Range" || type == "Int") {
    // All three number types are stored as a float, so whole numbers above 16777216 are no longer
    // exact: 16777217 becomes 16777216.
    float number = 0;
    Read(value, number, file, path);
    material.SetFloat(name, number);
  } else if (type == "Vector") {
    Vector4 vector;
    Read(value, vector, file, path);
    material.SetVector(name, vector);
  } else if (type == "Texture") {
    Texture* texture = nullptr;
    if (value.is_string() && !value.get<std::string>().empty()) {
      // Asks for the base class Texture, of which RenderTexture is one kind, whereas a sprite
      // insists on a Texture2D.
      texture = Resources::Load<Texture>(value.get<std::string>());
      if (!texture) {
        problem = "the texture '" + value.get<std::string>() + "' of '" + name + "' does not exist";
        return false;
      }
    }
    // Offset and scale are written even when the entry omits them, and an omitted scale means 1 x
    // 1.
    Vector2 offset, scale{1, 1};
    if (entry.contains("offset")) Read(entry["offset"], offset, file, path + ".offset");
    if (entry.contains("scale")) Read(entry["scale"], scale, file, path + ".scale");
    material.SetTexture(name, texture);
    material.SetTextureOffset(name, offset);
    material.SetTextureScale(name, scale);
  } else {
    // An entry without a "type" also ends here, with an empty type in the message.
    problem = "the property '" + name + "' has the unknown type '" + type + "'";
    return false;
  }
  return true;
}

struct MaterialManifest {
  std::string shader;
  int32_t renderQueue = 2000;
  std::vector<std::string> keywords;

  void VisitFields(FieldVisitor& v) {
    v("shader", shader);
    v("renderQueue", renderQueue);
    v("keywords", keywords);
  }
};

// Builds the material from its plain settings first and then applies the properties in list order.
Assets LoadMaterial(const AssetFile& file) {
  nlohmann::json document;
  MaterialManifest manifest;
  if (!ReadManifest(file, document, manifest)) return {};
  auto material = std::make_shared<Material>(manifest.shader);
  material->set_name(file.name);
  // Set whether or not the manifest names a queue, so leaving it out gives 2000.
  material->set_renderQueue(manifest.renderQueue);
  for (const std::string& keyword : manifest.keywords) material->EnableKeyword(keyword);
  auto properties = document.find("properties");
  // Leaving "properties" out is allowed and adds nothing; any other kind of value than a list
  // rejects the material.
  if (properties != document.end() && !properties->is_array()) return Fail(file, "\"properties\" is a list");
  // The first broken entry discards the whole material, including the properties already set on
  // it, so a half-filled material is never returned.
  if (properties != document.end())
    for (const nlohmann::json& entry : *properties)
      if (std::string problem; !ReadProperty(entry, *material, file, problem)) return Fail(file, problem);
  return {material};
}

}  // namespace

// The suffix given here decides which loader sees a file, and Picture depends on the exact
// spelling of ".sprite.json".
void RegisterRenderAssets(AssetKinds& kinds) {
  kinds.Register(".texture.json", LoadTexture);
  kinds.Register(".sprite.json", LoadSprite);
  kinds.Register(".rendertexture.json", LoadRenderTexture);
  kinds.Register(".mat.json", LoadMaterial);
  kinds.Register(".mesh.json", LoadMeshManifest);
}

}  // namespace Engine
