/*
 * Lends shared strings from a pool that Holder configures and Get reaches through the engine
 * context.
 */
#include "External/Services/Utils/Runtime/Functional/StringBuilderPool.hpp"

#include "engine/context/PerEngine.hpp"

namespace Quillon::Services::Collections::StringBuilderPool {
namespace {

using Builder = std::shared_ptr<std::string>;

struct Holder {
  std::shared_ptr<ObjectPool<Builder>> pool = std::make_shared<ObjectPool<Builder>>(ObjectPool<Builder>::Settings{
      .createFunc = [] { return std::make_shared<std::string>(); },
      .actionOnGet = [](Builder& sb) { sb->clear(); },
      .actionOnRelease = {},
      .actionOnDestroy = {},
      .collectionCheck = true,
      .defaultCapacity = 10,
      .maxSize = 10000,
  });
};

}  // namespace

PooledObject<Builder> Get(Builder& sb) {
  // A function-local static is built on the first call, so Get does not depend on the
  // initialization order of globals in other source files.
  static Engine::PerEngine<Holder> holder;
  return holder->pool->Get(sb);
}

}  // namespace Quillon::Services::Collections::StringBuilderPool
