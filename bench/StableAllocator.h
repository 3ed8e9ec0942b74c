#pragma once

#include <malloc.h>

namespace bench {

// glibc gives the top of the heap back to the kernel whenever a free leaves more than the
// trim threshold there, and moves its mmap threshold as large blocks come and go. Whether
// a freed text lies at the top of the heap depends on what else happened to be allocated
// before, so by accident of layout one side of a figure/floor pair can pay a page-table
// flush and fresh page faults on every iteration and the other none (seen as a 25-fold
// "difference" between two lookups of the same row). Fixed thresholds make both sides pay
// alike. Call first thing in main().
inline void fixAllocatorThresholds()
{
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

} // namespace bench
