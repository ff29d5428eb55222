#pragma once
// An allocator for the biggest, always wholly drawn pixel buffer (the headless screen):
// buffers of a few megabytes are placed on 2 MB boundaries and offered to the kernel for large
// pages, so that touching one first faults a few times instead of once per 4 kB page, and
// blending over it misses the address cache less. Smaller ones are allocated as usual. Not
// for buffers many of which come and go (kept pictures): each would hold its last large page
// whole.
#include <cstddef>
#include <new>

namespace oil {

// `bytes` of memory, on a large-page boundary when it is big enough to fill some; released
// with ReleaseLarge.
void* AllocateLarge(std::size_t bytes);
void ReleaseLarge(void* p, std::size_t bytes);
// Offers the whole large pages inside `bytes` at `p` (memory allocated but not touched yet,
// such as a vector's reserved room) to the kernel for large pages: a buffer of a few megabytes
// filled once (a file read, a decoded picture) then faults a few times, not once per 4 kB.
void OfferLargePages(void* p, std::size_t bytes);

template <class T>
struct LargePageAllocator {
  using value_type = T;
  LargePageAllocator() = default;
  template <class U>
  LargePageAllocator(const LargePageAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(AllocateLarge(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) { ReleaseLarge(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const LargePageAllocator<U>&) const {
    return true;
  }
};

}  // namespace oil
