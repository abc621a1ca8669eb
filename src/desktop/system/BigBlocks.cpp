#include "desktop/system/BigBlocks.h"

#include <algorithm>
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
// Where the heap begins, where it ended at the last frame, and the farthest that it has ever reached.
char* heapStart = nullptr;
char* lastTop = nullptr;
char* farthest = nullptr;

void Advise(char* from, char* to, int advice) {
    if (to <= from) return;
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    char* const start = from - reinterpret_cast<uintptr_t>(from) % page;
    // Where the system has no large pages, this does nothing.
    madvise(start, static_cast<size_t>(to - start), advice);
}

// Ground that the heap takes for the first time holds what the game builds to keep, such as a new field, and
// goes on large pages. Once the heap has given memory back, what it takes and gives back below its farthest
// reach is the frames' passing memory. On large pages, the system would fill in whole ones around the little
// that lies in use among the gaps, again and again, and the memory would creep up by the hour. So the heap is
// then kept on small pages, but for what it takes beyond its farthest reach. A large page that it already has
// stays one until memory is given back from inside it.
void FollowHeap() {
    char* const top = static_cast<char*>(sbrk(0));
    if (top < lastTop) Advise(heapStart, top, MADV_NOHUGEPAGE);
    if (top > lastTop) {
        Advise(lastTop, std::min(top, farthest), MADV_NOHUGEPAGE);
        Advise(std::max(lastTop, farthest), top, MADV_HUGEPAGE);
    }
    lastTop = top;
    farthest = std::max(farthest, top);
}

}  // namespace

void ShareOneHeap() {
    mallopt(M_ARENA_MAX, 1);
}

void PutHeapOnLargePages() {
    if (heapStart != nullptr) return;
    mallopt(M_TOP_PAD, GROWTH);
    // With one heap shared by all threads, as `ShareOneHeap` makes it, this is the size of that heap.
    heapStart = lastTop = farthest = static_cast<char*>(sbrk(0)) - mallinfo2().arena;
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
