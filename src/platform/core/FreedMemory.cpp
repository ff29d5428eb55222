/*
 * Adjusts glibc's malloc; with any other C library both functions do nothing.
 */
#include "platform/core/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace oil {

void KeepFreedMemoryShort() {
#if defined(__GLIBC__)
  // Setting a threshold also ends glibc's own adjusting.
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kOwnMappingBytes));
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(kOwnMappingBytes));
#endif
}

void ReturnFreedPages() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace oil
