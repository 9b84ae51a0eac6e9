#include "Engine/Core/LargeBlocks.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zk {

void ReturnLargeBlocksToTheSystem() {
#if defined(__GLIBC__)
    // glibc's own starting threshold, held fixed.
    constexpr int kLargeBlockBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace zk
