#include "desktop/system/BigBlocks.h"

#include <malloc.h>

namespace desktop {
namespace {

// What `MappedBigBlocks` maps alone.
constexpr int MAPPED = 256 * 1024;
// What `KeepBigBlocks` keeps: the heap gives back what lies free beyond this.
constexpr int KEPT = 32 << 20;

// How large a block must be to be mapped alone, outside `MappedBigBlocks`.
int usual = MAPPED;

}  // namespace

void ShareOneHeap() {
    mallopt(M_ARENA_MAX, 1);
}

void KeepBigBlocks() {
    usual = KEPT / 4;
    mallopt(M_TRIM_THRESHOLD, KEPT);
    mallopt(M_MMAP_THRESHOLD, usual);
}

MappedBigBlocks::MappedBigBlocks() {
    mallopt(M_MMAP_THRESHOLD, MAPPED);
}

MappedBigBlocks::~MappedBigBlocks() {
    mallopt(M_MMAP_THRESHOLD, usual);
}

}  // namespace desktop
