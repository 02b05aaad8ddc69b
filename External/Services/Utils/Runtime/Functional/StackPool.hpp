#pragma once
#include <memory>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/ObjectPool.hpp"
#include "engine/context/PerEngine.hpp"

namespace Quillon::Services::Collections {

// Lends empty stacks (a stack is a vector whose back is its top); a stack is cleared when it comes
// back. One pool per element type and engine context.
template <class A>
class StackPool {
 public:
  using Stack = std::shared_ptr<std::vector<A>>;

  static PooledObject<Stack> Get(Stack& stack) { return pool()->Get(stack); }

 private:
  struct Holder {
    std::shared_ptr<ObjectPool<Stack>> pool = std::make_shared<ObjectPool<Stack>>(typename ObjectPool<Stack>::Settings{
        .createFunc = [] { return std::make_shared<std::vector<A>>(); },
        .actionOnGet = {},
        .actionOnRelease = [](Stack& stack) { stack->clear(); },
        .actionOnDestroy = [](Stack& stack) { stack->clear(); },
        .collectionCheck = true,
        .defaultCapacity = 1,
        .maxSize = 10000,
    });
  };
  static const std::shared_ptr<ObjectPool<Stack>>& pool() {
    static Engine::PerEngine<Holder> holder;
    return holder->pool;
  }
};

}  // namespace Quillon::Services::Collections
