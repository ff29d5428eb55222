#pragma once
// Memory the program lets go of goes back to the system instead of staying with the heap: a
// phone counts what the process holds, not what it uses.
#include <cstddef>

namespace oil {

// Blocks of this size or more (a large picture, its upload, its scaled copy) are mapped on
// their own and unmapped when freed, and free memory at the top of the heap beyond this much
// is given back at once. Left to itself glibc raises the limit to the largest block freed so
// far, so that after the first full-screen picture every later one lands in the heap and its
// freed pages stay there. Much lower, the scratch pictures SDL makes for each blended copy
// (a few MB, every frame) would be mapped and faulted in anew each time.
constexpr std::size_t kOwnMappingBytes = std::size_t{4} << 20;
// Sets that up; called once at the start, before any picture is decoded.
void KeepFreedMemoryShort();
// Gives the free pages inside the heap back too (after a load that freed a lot).
void ReturnFreedPages();

}  // namespace oil
