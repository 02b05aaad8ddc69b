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

// The allocator of a handle made by allocate_shared: its one block is a small block too.
template <class T>
using HandleAllocator = Support::SmallBlockAllocator<T>;

}  // namespace Fablet::core::concurrent::detail
