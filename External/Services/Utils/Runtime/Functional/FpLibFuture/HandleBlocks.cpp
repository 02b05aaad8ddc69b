#include "External/Services/Utils/Runtime/Functional/FpLibFuture/HandleBlocks.hpp"

#include <new>
#include <utility>

namespace Fablet::core::concurrent::detail {
namespace {

// Enough for the listeners of a busy future; beyond it blocks go back to the heap.
constexpr int maxFreeBlocks = 64;

struct FreeBlocks {
  struct Node {
    Node* next;
  };
  Node* head = nullptr;
  int count = 0;
  // A handle that ends after the thread's own end (a static one) then goes straight to the heap.
  ~FreeBlocks() {
    while (head) ::operator delete(std::exchange(head, head->next));
    count = maxFreeBlocks;
  }
};

FreeBlocks& Free() {
  thread_local FreeBlocks blocks;
  return blocks;
}

}  // namespace

void* HandleBlocks::Take() {
  FreeBlocks& free = Free();
  if (!free.head) return ::operator new(blockSize);
  --free.count;
  return std::exchange(free.head, free.head->next);
}

void HandleBlocks::Give(void* block) noexcept {
  FreeBlocks& free = Free();
  if (free.count == maxFreeBlocks) {
    ::operator delete(block);
    return;
  }
  ++free.count;
  free.head = ::new (block) FreeBlocks::Node{free.head};
}

}  // namespace Fablet::core::concurrent::detail
