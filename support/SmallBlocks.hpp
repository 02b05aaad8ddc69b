#pragma once
#include <cstddef>
#include <new>

namespace Support {

// Small heap blocks kept for reuse, without locks: each thread keeps a bounded number of free blocks of
// each size class (64, 128, 256 and 512 bytes), which Take hands out before it goes to the heap. A block
// may be given back on any thread, to that thread's lists; beyond the bound it goes back to the heap.
// Larger sizes always come from the heap. Blocks are aligned as max_align_t.
class SmallBlocks {
 public:
  static constexpr std::size_t maxSize = 512;

  // A block of at least size bytes.
  static void* Take(std::size_t size) { return size > maxSize ? ::operator new(size) : TakeOfClass(ClassOf(size)); }
  // Gives back a block that Take made for the same size.
  static void Give(void* block, std::size_t size) noexcept {
    if (size > maxSize)
      ::operator delete(block);
    else
      GiveOfClass(block, ClassOf(size));
  }

 private:
  // 0 for up to 64 bytes, then one more for each doubling; inline, so that a constant size gives a
  // constant class.
  static constexpr std::size_t ClassOf(std::size_t size) {
    std::size_t index = 0;
    for (std::size_t capacity = 64; capacity < size; capacity *= 2) ++index;
    return index;
  }
  static void* TakeOfClass(std::size_t index);
  static void GiveOfClass(void* block, std::size_t index) noexcept;
};

// The allocator of objects made by std::allocate_shared from SmallBlocks.
template <class T>
struct SmallBlockAllocator {
  using value_type = T;
  SmallBlockAllocator() = default;
  template <class U>
  SmallBlockAllocator(const SmallBlockAllocator<U>&) noexcept {}  // NOLINT(google-explicit-constructor)

  T* allocate(std::size_t n) {
    static_assert(alignof(T) <= alignof(std::max_align_t));
    return static_cast<T*>(SmallBlocks::Take(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) noexcept { SmallBlocks::Give(p, n * sizeof(T)); }
  template <class U>
  friend bool operator==(const SmallBlockAllocator&, const SmallBlockAllocator<U>&) {
    return true;
  }
};

}  // namespace Support
