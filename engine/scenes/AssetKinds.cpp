/*
 * Maps file-name suffixes to loaders that turn a file's bytes into asset objects. The constructor
 * fills the table, Register replaces or appends a row, and KindOf picks the row for a file, whose
 * loader the AssetStore then runs. The JSON loaders answer malformed input with a console error
 * and an empty list. An asset file's references go back through the AssetStore, so one load can
 * start another.
 */
#include "engine/scenes/AssetKinds.hpp"

#include <nlohmann/json.hpp>

#include "engine/console/Console.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/data/JsonFieldReader.hpp"
#include "engine/data/TypeRegistry.hpp"
#include "engine/jsonparse/Parse.hpp"
#include "engine/scenes/AssetObject.hpp"
#include "engine/scenes/AssetStore.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/ManifestAsset.hpp"
#include "engine/scenes/TextAsset.hpp"
#include "support/Format.hpp"

namespace Engine {

namespace {

std::vector<std::shared_ptr<Object>> LoadText(const AssetFile& file) {
  return {std::make_shared<TextAsset>(file.name, file.bytes)};
}

// An asset file names other assets by resource path ({"asset": "Markers/Hat"}); it holds no
// objects of its own to refer to.
class AssetFileReferences final : public ReferenceResolver {
 public:
  Object* FindLocal(int64_t /*id*/) override { return nullptr; }
  // The field's own type check is the filter, so among several assets at one path the first that
  // fits the field is taken.
  Object* FindAsset(std::string_view path, const ReferenceFieldType& field) override {
    return AssetStore::current().Find(path, [&field](const Object& asset) { return field.Accepts(&asset); });
  }
};

std::vector<std::shared_ptr<Object>> LoadAssetObject(const AssetFile& file) {
  nlohmann::json document = Json::ParseOrDiscarded(file.bytes);
  // Anything but an object yields the end iterator, so the one test below covers broken JSON, a
  // missing type and a type that is not a string.
  auto type = document.is_object() ? document.find("type") : document.end();
  if (type == document.end() || !type->is_string()) {
    Console::Error(Support::Format("{0}: an asset file is a JSON object with a \"type\" name.", file.contentPath));
    return {};
  }
  const auto* entry = TypeRegistry<AssetObject>::current().Find(type->get_ref<const std::string&>());
  if (!entry) {
    Console::Error(Support::Format("{0}: \"{1}\" is not a registered asset type.", file.contentPath,
                                   type->get_ref<const std::string&>()));
    return {};
  }
  std::shared_ptr<AssetObject> asset = entry->create();
  asset->set_name(file.name);
  // Without "fields" the asset keeps the values it was created with.
  if (auto fields = document.find("fields"); fields != document.end()) {
    AssetFileReferences references;
    JsonFieldReader reader(*fields, file.contentPath, &references);
    asset->VisitFields(reader);
  }
  return {asset};
}

// A manifest with the first companion file found beside it ("Hat.sprite.json" and "Hat.png").
AssetLoader ManifestLoader(std::string kind, std::string suffix, std::vector<std::string> companions) {
  return [kind = std::move(kind), suffix = std::move(suffix),
          companions = std::move(companions)](const AssetFile& file) -> std::vector<std::shared_ptr<Object>> {
    if (!Json::ParseOrDiscarded(file.bytes).is_object()) {
      Console::Error(Support::Format("{0}: a manifest is a JSON object.", file.contentPath));
      return {};
    }
    // The path must end in this loader's suffix for the cut to be right:
    // "Resources/Sprites/Hat.sprite.json" less 12 characters gives "Resources/Sprites/Hat".
    std::string base = file.contentPath.substr(0, file.contentPath.size() - suffix.size());
    std::string data;
    // The first extension that can be read wins, so .png goes before .jpg; with none, the manifest
    // is still made, with empty data.
    for (const std::string& extension : companions)
      if (auto bytes = Content::current().Read(base + extension)) {
        data = std::move(*bytes);
        break;
      }
    return {std::make_shared<ManifestAsset>(file.name, kind, file.bytes, std::move(data))};
  };
}

}  // namespace

AssetKinds& AssetKinds::current() {
  static PerEngine<AssetKinds> kinds;
  return *kinds;
}

AssetKinds::AssetKinds() {
  Register(".asset.json", LoadAssetObject);
  for (const char* suffix : {".txt", ".json", ".bytes", ".csv"}) Register(suffix, LoadText);
  Register(".sprite.json", ManifestLoader("sprite", ".sprite.json", {".png", ".jpg"}));
  Register(".audio.json", ManifestLoader("audio", ".audio.json", {".wav", ".ogg"}));
  Register(".anim.json", ManifestLoader("animation", ".anim.json", {}));
  Register(".controller.json", ManifestLoader("animator", ".controller.json", {}));
  Register(".mat.json", ManifestLoader("material", ".mat.json", {}));
  Register(".font.json", ManifestLoader("font", ".font.json", {}));
}

void AssetKinds::Register(std::string suffix, AssetLoader loader) {
  // Replacing in place keeps the row's position, and AssetStore::Find tries the suffixes in that
  // order.
  for (Kind& kind : kinds_)
    if (kind.suffix == suffix) {
      kind.loader = std::move(loader);
      return;
    }
  kinds_.push_back({std::move(suffix), std::move(loader)});
}

const AssetKinds::Kind* AssetKinds::KindOf(std::string_view fileName) const {
  const Kind* best = nullptr;
  // "Hat.sprite.json" ends in both ".json" (5) and ".sprite.json" (12), and 12 wins whatever the
  // order of registration. A file named just ".json" has no kind, as nothing would be left for its
  // name.
  for (const Kind& kind : kinds_)
    if (fileName.ends_with(kind.suffix) && fileName.size() > kind.suffix.size() &&
        (!best || kind.suffix.size() > best->suffix.size()))
      best = &kind;
  return best;
}

}  // namespace Engine
