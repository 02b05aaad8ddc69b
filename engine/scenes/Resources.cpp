/*
 * Both functions go to the current AssetStore; unloading is done before its operation is made, so
 * callers receive it already complete.
 */
#include "engine/scenes/Resources.hpp"

namespace Engine::Resources {

std::shared_ptr<AsyncOperation> UnloadUnusedAssets() {
  AssetStore::current().UnloadUnused();
  auto operation = std::make_shared<AsyncOperation>();
  operation->Complete();
  return operation;
}

AssetStore& provider() { return AssetStore::current(); }

}  // namespace Engine::Resources
