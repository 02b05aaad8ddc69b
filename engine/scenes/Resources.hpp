#pragma once
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scenes/AssetStore.hpp"
#include "engine/scenes/AsyncOperation.hpp"
#include "engine/scenes/ResourceRequest.hpp"

// The assets under the content's Resources folder, by path without the file suffix; the kind comes
// from T. A template is found as a GameObject, or as a component of its root.
namespace Engine::Resources {

namespace detail {
template <class T>
AssetStore::Accepts IsA() {
  return [](const Object& asset) {
    if constexpr (std::is_same_v<T, Object>)
      return true;
    else
      return dynamic_cast<const T*>(&asset) != nullptr;
  };
}
}  // namespace detail

// The same path gives the same asset; a missing one gives null and logs nothing.
template <class T>
T* Load(std::string_view path) {
  return dynamic_cast<T*>(AssetStore::current().Find(path, detail::IsA<T>()));
}

// Every asset of the kind below the folder, sorted by path.
template <class T>
std::vector<T*> LoadAll(std::string_view folder) {
  std::vector<T*> assets;
  for (Object* asset : AssetStore::current().FindAll(folder, detail::IsA<T>()))
    assets.push_back(dynamic_cast<T*>(asset));
  return assets;
}

// Completes at the next frame begin; asset() is what Load would give then.
template <class T>
std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
  auto request = std::make_shared<ResourceRequest>();
  AssetStore::current().Request(request, std::string(path), detail::IsA<T>());
  return request;
}

// Drops the assets whose life has ended; the operation is complete at once.
std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

// Where tests and tools add assets and templates in code.
AssetStore& provider();

}  // namespace Engine::Resources
