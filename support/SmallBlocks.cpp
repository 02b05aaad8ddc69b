#include "support/SmallBlocks.hpp"

#include <array>
#include <utility>

namespace Support {
namespace {

constexpr std::size_t kClasses = 4;  // 64, 128, 256, 512 bytes
// Enough for the bursts of a busy frame; beyond it blocks go back to the heap.
constexpr int kMaxFreePerClass = 64;

std::size_t SizeOf(std::size_t index) { return std::size_t{64} << index; }

struct FreeLists {
  struct Node {
    Node* next;
  };
  struct List {
    Node* head = nullptr;
    int count = 0;
  };
  std::array<List, kClasses> lists;
  // A block given back after the thread's own end (by a static) then goes straight to the heap.
  ~FreeLists() {
    for (List& list : lists) {
      while (list.head) ::operator delete(std::exchange(list.head, list.head->next));
      list.count = kMaxFreePerClass;
    }
  }
};

FreeLists::List& ListOf(std::size_t index) {
  thread_local FreeLists free;
  return free.lists[index];
}

}  // namespace

void* SmallBlocks::TakeOfClass(std::size_t index) {
  FreeLists::List& list = ListOf(index);
  if (!list.head) return ::operator new(SizeOf(index));
  --list.count;
  return std::exchange(list.head, list.head->next);
}

void SmallBlocks::GiveOfClass(void* block, std::size_t index) noexcept {
  FreeLists::List& list = ListOf(index);
  if (list.count == kMaxFreePerClass) {
    ::operator delete(block);
    return;
  }
  ++list.count;
  list.head = ::new (block) FreeLists::Node{list.head};
}

}  // namespace Support
