#pragma once
#include <memory>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/ObjectPool.hpp"
#include "engine/context/PerEngine.hpp"

namespace Quillon::Services::Collections {

// Addition: lends empty scratch collections (anything with Clear() or clear()). A collection is
// cleared when it comes back and keeps its capacity, so a warm pool lends without allocating. One
// pool per collection type and engine context; main thread only.
template <class C>
class ScratchPool {
 public:
  using Shared = std::shared_ptr<C>;

  // A collection borrowed for one scope: given back, cleared, when the scope ends, also when it ends
  // by an exception. Each borrow gets its own collection, so nested borrows never share one.
  class Borrowed {
   public:
    Borrowed() : handle_(pool()->Get(collection_)) {}
    Borrowed(const Borrowed&) = delete;
    Borrowed& operator=(const Borrowed&) = delete;
    ~Borrowed() { handle_.Dispose(); }

    C& operator*() const { return *collection_; }
    C* operator->() const { return collection_.get(); }

   private:
    Shared collection_;
    PooledObject<Shared> handle_;
  };

  // An empty collection; disposing the handle gives it back.
  static PooledObject<Shared> Get(Shared& collection) { return pool()->Get(collection); }

 private:
  static void Empty(Shared& collection) {
    if constexpr (requires { collection->Clear(); })
      collection->Clear();
    else
      collection->clear();
  }
  struct Holder {
    std::shared_ptr<ObjectPool<Shared>> pool =
        std::make_shared<ObjectPool<Shared>>(typename ObjectPool<Shared>::Settings{
            .createFunc = [] { return std::make_shared<C>(); },
            .actionOnGet = {},
            .actionOnRelease = &ScratchPool::Empty,
            .actionOnDestroy = {},
            .collectionCheck = true,
            .defaultCapacity = 4,
            .maxSize = 10000,
        });
  };
  static const std::shared_ptr<ObjectPool<Shared>>& pool() {
    static Engine::PerEngine<Holder> holder;
    return holder->pool;
  }
};

}  // namespace Quillon::Services::Collections
