#pragma once
#include <cstddef>

#include "support/SmallBlocks.hpp"

namespace Fablet::core::concurrent::detail {

// Memory for the handles of waiting callbacks (and the links they reach their future through). Most
// handles end when their future completes, and the next registrations take their blocks back, so a
// burst of listeners costs no trip to the heap: the blocks are the small blocks of Support::SmallBlocks,
// kept per thread; a block may be returned on any thread.
class HandleBlocks {
 public:
  static constexpr std::size_t blockSize = 64;
  static void* Take() { return Support::SmallBlocks::Take(blockSize); }
  static void Give(void* block) noexcept { Support::SmallBlocks::Give(block, blockSize); }
};

// The allocator of a handle made by allocate_shared: its one block comes from HandleBlocks.
template <class T>
struct HandleAllocator {
  using value_type = T;
  HandleAllocator() = default;
  template <class U>
  HandleAllocator(const HandleAllocator<U>&) noexcept {}  // NOLINT(google-explicit-constructor)

  T* allocate(std::size_t n) {
    static_assert(sizeof(T) <= HandleBlocks::blockSize && alignof(T) <= alignof(std::max_align_t));
    if (n != 1) return static_cast<T*>(::operator new(n * sizeof(T)));
    return static_cast<T*>(HandleBlocks::Take());
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (n != 1)
      ::operator delete(p);
    else
      HandleBlocks::Give(p);
  }
  template <class U>
  friend bool operator==(const HandleAllocator&, const HandleAllocator<U>&) {
    return true;
  }
};

}  // namespace Fablet::core::concurrent::detail
