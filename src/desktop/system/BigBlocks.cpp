#include "desktop/system/BigBlocks.h"

#include <cstdint>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/Engine.h"

namespace desktop {
namespace {

// What `MappedBigBlocks` maps alone.
constexpr int MAPPED = 256 * 1024;
// What `KeepBigBlocks` keeps: the heap gives back what lies free beyond this.
constexpr int KEPT = 32 << 20;

// How large a block must be to be mapped alone, outside `MappedBigBlocks`.
int usual = MAPPED;

constexpr int LARGE_PAGE = 2 << 20;
// The heap grows by this much at least, so that whole large pages fit in what it takes.
constexpr int GROWTH = 16 * LARGE_PAGE;
// Where the part of the heap that lies on large pages ends.
char* advisedTop = nullptr;

void FollowHeap() {
    char* const top = static_cast<char*>(sbrk(0));
    if (top <= advisedTop) {
        // It has given memory back, and what it takes anew has to be advised again.
        advisedTop = top;
        return;
    }
    char* const from = advisedTop != nullptr ? advisedTop : top - mallinfo2().arena;
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    char* const start = from - reinterpret_cast<uintptr_t>(from) % page;
    // Where the system has no large pages, this does nothing.
    madvise(start, static_cast<size_t>(top - start), MADV_HUGEPAGE);
    advisedTop = top;
}

}  // namespace

void ShareOneHeap() {
    mallopt(M_ARENA_MAX, 1);
}

void PutHeapOnLargePages() {
    if (advisedTop != nullptr) return;
    mallopt(M_TOP_PAD, GROWTH);
    FollowHeap();
    Engine::AddPoller(FollowHeap);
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
