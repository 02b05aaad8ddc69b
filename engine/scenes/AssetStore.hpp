#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace Engine {

class GameObject;
class ResourceRequest;
class Transform;
class World;
struct SceneData;

// The current World's assets under the content's Resources folder, by resource path (the path below
// Resources/ without the file suffix). Each file is loaded on first use and then kept, so one path
// gives one asset object. Templates live as inactive object trees in a hidden holder that belongs to
// no loaded scene, so their components never wake.
//
// It is also the in-memory provider: assets and templates added in code (and resource files added
// to the Content) hide the folder's ones of the same path.
//
// When the World goes away, every asset's life ends before its memory is released.
class AssetStore {
 public:
  using Accepts = std::function<bool(const Object&)>;

  static AssetStore& current();
  AssetStore();
  AssetStore(const AssetStore&) = delete;
  AssetStore& operator=(const AssetStore&) = delete;
  ~AssetStore();

  // The first asset at the path ("Popups/Gate", "Sprites/Atlas#Hat" for a sub-asset) that accepts
  // takes; a template offers its root object, then the root's components. Null when there is none.
  Object* Find(std::string_view path, const Accepts& accepts);
  // Every asset below the folder ("" for all) that accepts takes, sorted by path.
  std::vector<Object*> FindAll(std::string_view folder, const Accepts& accepts);
  // The resource path the asset is found by ("Sprites/Atlas#Hat" for a sub-asset); none for an
  // object the store does not hold.
  std::optional<std::string> PathOf(const Object& asset) const;

  // Provider: an asset made in code, at a resource path.
  void AddAsset(std::string path, std::shared_ptr<Object> asset);
  // Provider: where templates built in code go (inactive, so nothing under it wakes).
  Transform* templateParent();
  // Provider: a template at a resource path; a root built elsewhere is moved under templateParent()
  // (which runs its disable hooks if it was awake).
  void AddTemplate(std::string path, GameObject* root);

  // Keeps an asset made at run time (a copy made by Instantiate) for the World's lifetime.
  void Adopt(std::shared_ptr<Object> asset);
  // Completes the request at the next frame begin with the asset found then.
  void Request(std::shared_ptr<ResourceRequest> request, std::string path, Accepts accepts);
  // Drops the assets whose life has ended.
  void UnloadUnused();

 private:
  struct Entry {
    std::string path;                     // the resource path
    std::vector<Handle<Object>> objects;  // the main asset, then its sub-assets
    std::vector<std::shared_ptr<Object>> owned;
    bool loading = false;
  };
  struct Pending {
    std::shared_ptr<ResourceRequest> request;
    std::string path;
    Accepts accepts;
    int32_t frame;
  };

  Entry* FileEntry(const std::string& contentPath, std::string_view resourcePath);
  bool LoadTemplate(Entry& entry, const std::string& contentPath, const std::string& bytes);
  // The resource path of a content path under Resources/, and whether the file is of a known kind.
  static std::optional<std::string> ResourcePathOf(std::string_view contentPath);
  static Object* Offer(const Entry& entry, std::string_view subAsset, const Accepts& accepts);
  GameObject& Holder();
  void CompleteRequests();
  void EndAll();

  World& world_;
  std::map<std::string, Entry, std::less<>> registered_;  // by resource path
  std::map<std::string, Entry, std::less<>> files_;       // by content path
  std::vector<std::shared_ptr<Object>> adopted_;
  std::vector<Pending> pending_;
  std::shared_ptr<SceneData> templates_;
  GameObject* holder_ = nullptr;
};

}  // namespace Engine
