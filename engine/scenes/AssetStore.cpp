/*
 * Finds, loads and keeps assets by resource path. Find and FindAll let what code registered go
 * before the content files of the same path; FileEntry loads such a file once and caches it,
 * through LoadTemplate or the kind's loader, and Offer picks the object the caller accepts.
 * Entries refer to their objects by handle, so a destroyed main asset is noticed and its file
 * loaded anew. Requests wait in a queue that a frame point works off, and EndAll ends the assets
 * with the context.
 */
#include "engine/scenes/AssetStore.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/console/Console.hpp"
#include "engine/context/Context.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneData.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/scenes/AssetKinds.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/ResourceRequest.hpp"
#include "engine/scenes/SceneReader.hpp"
#include "support/Format.hpp"

namespace Engine {

namespace {

constexpr std::string_view kResources = "Resources/";
constexpr std::string_view kTemplateSuffix = ".template.json";

std::string_view LastSegment(std::string_view path) {
  size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Templates are tested first because they are not in the kinds table: "Gate.template.json" would
// otherwise count as a ".json" text file. The view may point into the table's own string.
std::string_view SuffixOf(std::string_view fileName) {
  if (fileName.ends_with(kTemplateSuffix) && fileName.size() > kTemplateSuffix.size()) return kTemplateSuffix;
  const AssetKinds::Kind* kind = AssetKinds::current().KindOf(fileName);
  return kind ? std::string_view(kind->suffix) : std::string_view();
}

// Such objects belong to the templates' scene data, and EndAll ends them with it, not one by one.
bool IsOwnedByScene(const Object& object) {
  return dynamic_cast<const GameObject*>(&object) || dynamic_cast<const Component*>(&object);
}

}  // namespace

AssetStore& AssetStore::current() {
  static PerEngine<AssetStore> store;
  return *store;
}

AssetStore::AssetStore() : world_(World::current()) {
  world_.AddFramePoint(FramePoint::SceneIntegration, [this] { CompleteRequests(); });
  Context::OnContextEnded([this] { EndAll(); });
}

AssetStore::~AssetStore() = default;

// "Resources/Sprites/Hat.sprite.json" gives "Sprites/Hat"; a path outside Resources/ or of no
// known kind gives none.
std::optional<std::string> AssetStore::ResourcePathOf(std::string_view contentPath) {
  if (!contentPath.starts_with(kResources)) return std::nullopt;
  std::string_view suffix = SuffixOf(LastSegment(contentPath));
  if (suffix.empty()) return std::nullopt;
  contentPath.remove_prefix(kResources.size());
  contentPath.remove_suffix(suffix.size());
  return std::string(contentPath);
}

Object* AssetStore::Find(std::string_view path, const Accepts& accepts) {
  size_t hash = path.find('#');
  // Without a '#' the length is npos, so the base is the whole path; "Sprites/Atlas#Hat" splits
  // into "Sprites/Atlas" and "Hat".
  std::string_view base = path.substr(0, hash);
  std::string_view subAsset = hash == std::string_view::npos ? std::string_view() : path.substr(hash + 1);
  // A registered path hides the files even when its entry has nothing the caller accepts.
  if (auto registered = registered_.find(base); registered != registered_.end())
    return Offer(registered->second, subAsset, accepts);
  std::vector<std::string_view> suffixes{kTemplateSuffix};
  for (const AssetKinds::Kind& kind : AssetKinds::current().kinds()) suffixes.push_back(kind.suffix);
  for (std::string_view suffix : suffixes) {
    std::string contentPath = std::string(kResources) + std::string(base) + std::string(suffix);
    // The built path must be of the very kind being tried: base "Hat.sprite" with ".json" makes
    // "Hat.sprite.json", which belongs to ".sprite.json" and is skipped here.
    if (SuffixOf(LastSegment(contentPath)) != suffix || !Content::current().Exists(contentPath)) continue;
    // A file that fails to load or offers nothing fitting does not end the search, since another
    // kind may share the path.
    if (Entry* entry = FileEntry(contentPath, base))
      if (Object* found = Offer(*entry, subAsset, accepts)) return found;
  }
  return nullptr;
}

std::vector<Object*> AssetStore::FindAll(std::string_view folder, const Accepts& accepts) {
  std::string prefix = folder.empty() ? std::string() : std::string(folder) + "/";
  // The slash in the prefix keeps "Popups" from matching "PopupsOld/Gate"; an empty folder gives
  // an empty prefix, which matches every path.
  auto inFolder = [&](std::string_view path) { return path == folder || path.starts_with(prefix); };
  std::map<std::string, std::vector<std::string>> files;  // resource path -> content paths
  // A registered path gets an empty file list, just to take its place in the map's sorted order.
  for (const auto& [path, entry] : registered_)
    if (inFolder(path)) files[path];
  for (const std::string& contentPath : Content::current().FilesUnder(std::string(kResources) + prefix))
    if (auto path = ResourcePathOf(contentPath); path && !registered_.contains(*path))
      files[*path].push_back(contentPath);
  std::vector<Object*> found;
  auto collect = [&](const Entry& entry) {
    if (Object* main = Offer(entry, {}, accepts)) found.push_back(main);
    for (size_t i = 1; i < entry.objects.size(); ++i)
      if (Object* sub = entry.objects[i].get(); sub && accepts(*sub)) found.push_back(sub);
  };
  for (const auto& [path, contentPaths] : files) {
    if (auto registered = registered_.find(path); registered != registered_.end()) {
      collect(registered->second);
      continue;
    }
    for (const std::string& contentPath : contentPaths)
      if (Entry* entry = FileEntry(contentPath, path)) collect(*entry);
  }
  return found;
}

AssetStore::Entry* AssetStore::FileEntry(const std::string& contentPath, std::string_view resourcePath) {
  if (auto cached = files_.find(contentPath); cached != files_.end()) {
    // The entry is in the map before its loader runs, so a reference that leads back to the same
    // file arrives here instead of loading without end.
    if (cached->second.loading) {
      Console::Error(Support::Format("{0} refers to itself through its references; the reference stays empty.",
                                     contentPath));
      return nullptr;
    }
    if (!cached->second.objects.empty() && cached->second.objects.front().alive()) return &cached->second;
    // Destroyed: it loads anew. The old objects stay readable until UnloadUnused.
    for (auto& object : cached->second.owned) adopted_.push_back(std::move(object));
    files_.erase(cached);
  }
  auto bytes = Content::current().Read(contentPath);
  if (!bytes) return nullptr;
  // The loader may load other files and so insert into files_; this reference holds through that
  // because map nodes do not move.
  Entry& entry = files_[contentPath];
  entry.path = std::string(resourcePath);
  entry.loading = true;
  bool loaded = false;
  if (SuffixOf(LastSegment(contentPath)) == kTemplateSuffix) {
    loaded = LoadTemplate(entry, contentPath, *bytes);
  } else if (const AssetKinds::Kind* kind = AssetKinds::current().KindOf(LastSegment(contentPath))) {
    AssetFile file{entry.path, contentPath, std::string(LastSegment(resourcePath)), std::move(*bytes)};
    entry.owned = kind->loader(file);
    loaded = !entry.owned.empty() && entry.owned.front();
    for (const auto& object : entry.owned) entry.objects.emplace_back(object.get());
  }
  entry.loading = false;
  if (loaded) return &entry;
  // A failure is not cached, so the next lookup reads the file again.
  files_.erase(contentPath);
  return nullptr;
}

bool AssetStore::LoadTemplate(Entry& entry, const std::string& contentPath, const std::string& bytes) {
  nlohmann::json document;
  if (!SceneReader::Parse(bytes, contentPath, document)) return false;
  if (document["objects"].size() != 1) {
    Console::Error(Support::Format("{0}: a template holds one root object.", contentPath));
    return false;
  }
  // Holder() must run before templates_ is used, as its first call creates both.
  GameObject& holder = Holder();
  SceneReader reader(contentPath);
  std::vector<GameObject*> roots = reader.Build(document, *templates_, &holder);
  // Only a handle is kept and owned stays empty: the template's object lives in the templates'
  // scene data.
  entry.objects.emplace_back(roots.front());
  return true;
}

Object* AssetStore::Offer(const Entry& entry, std::string_view subAsset, const Accepts& accepts) {
  if (!subAsset.empty()) {
    // Index 0 is the main asset, so a sub-asset name is compared from index 1 on.
    for (size_t i = 1; i < entry.objects.size(); ++i)
      if (Object* sub = entry.objects[i].get(); sub && sub->name() == subAsset && accepts(*sub)) return sub;
    return nullptr;
  }
  Object* main = entry.objects.empty() ? nullptr : entry.objects.front().get();
  if (!main) return nullptr;
  if (accepts(*main)) return main;
  if (auto* root = dynamic_cast<GameObject*>(main))
    for (Component* component : root->GetComponents<Component>())
      if (accepts(*component)) return component;
  return nullptr;
}

std::optional<std::string> AssetStore::PathOf(const Object& asset) const {
  const GameObject* object = dynamic_cast<const GameObject*>(&asset);
  // A component is looked up through its object, so one on a template's root gives the template's
  // path.
  if (const auto* component = dynamic_cast<const Component*>(&asset)) object = component->gameObject();
  for (const auto* entries : {&registered_, &files_})
    for (const auto& [key, entry] : *entries) {
      if (entry.objects.empty()) continue;
      const Object* main = entry.objects.front().get();
      if (main && (main == &asset || main == object)) return entry.path;
      for (size_t i = 1; i < entry.objects.size(); ++i)
        if (entry.objects[i].get() == &asset) return entry.path + "#" + asset.name();
    }
  return std::nullopt;
}

void AssetStore::AddAsset(std::string path, std::shared_ptr<Object> asset) {
  Entry entry;
  entry.path = path;
  // The handle comes first, because the move below leaves the pointer empty.
  entry.objects.emplace_back(asset.get());
  entry.owned.push_back(std::move(asset));
  registered_[std::move(path)] = std::move(entry);
}

Transform* AssetStore::templateParent() { return Holder().transform(); }

void AssetStore::AddTemplate(std::string path, GameObject* root) {
  if (root->transform()->parent() != templateParent()) root->transform()->SetParent(templateParent(), false);
  Entry entry;
  entry.path = path;
  entry.objects.emplace_back(root);
  registered_[std::move(path)] = std::move(entry);
}

void AssetStore::Adopt(std::shared_ptr<Object> asset) { adopted_.push_back(std::move(asset)); }

void AssetStore::Request(std::shared_ptr<ResourceRequest> request, std::string path, Accepts accepts) {
  pending_.push_back({std::move(request), std::move(path), std::move(accepts), world_.clocks().frameCount()});
}

void AssetStore::UnloadUnused() {
  // The main asset decides for its whole entry: once it is dead, the sub-assets' entries and
  // ownership go too.
  auto dead = [](const auto& item) { return item.second.objects.empty() || !item.second.objects.front().alive(); };
  std::erase_if(registered_, dead);
  std::erase_if(files_, dead);
  std::erase_if(adopted_, [](const std::shared_ptr<Object>& asset) { return !asset->alive(); });
}

GameObject& AssetStore::Holder() {
  if (!holder_) {
    templates_ = std::make_shared<SceneData>("Templates", -1, 0);
    templates_->loaded = false;
    holder_ = world_.lifecycle().CreateObject("Templates", nullptr, *templates_);
    // Switched off before any template is put under it, which is what keeps their components from
    // waking.
    holder_->SetActive(false);
  }
  return *holder_;
}

void AssetStore::CompleteRequests() {
  int32_t frame = world_.clocks().frameCount();
  std::vector<Pending> due;
  std::erase_if(pending_, [&](Pending& p) {
    // A request made in frame 12 waits for frame 13 at the earliest, even if frame 12 has yet to
    // reach this point.
    if (p.frame >= frame) return false;
    due.push_back(std::move(p));
    return true;
  });
  // The due requests have left pending_ by now, so code run from here can call Request without
  // disturbing a loop over it.
  for (Pending& p : due) p.request->CompleteWith(Find(p.path, p.accepts));
}

// Assets end like the World's objects, without hooks, before their memory goes.
void AssetStore::EndAll() {
  // Lives end first and the containers are cleared last, since clearing them can release the
  // memory.
  for (const auto* entries : {&registered_, &files_})
    for (const auto& [key, entry] : *entries)
      for (const Handle<Object>& object : entry.objects)
        if (Object* asset = object.get(); asset && !IsOwnedByScene(*asset)) Object::DestroyImmediate(asset);
  for (const auto& asset : adopted_) Object::DestroyImmediate(asset.get());
  if (templates_) world_.lifecycle().EndAllWithoutHooks({templates_.get()});
  pending_.clear();
  registered_.clear();
  files_.clear();
  adopted_.clear();
  // Both are reset together: Holder() tests holder_ alone and then relies on templates_.
  holder_ = nullptr;
  templates_.reset();
}

}  // namespace Engine
