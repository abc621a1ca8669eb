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
// Where the heap begins, and where it ended at the last frame.
char* heapStart = nullptr;
char* lastTop = nullptr;

void Advise(char* from, char* to, int advice) {
    if (to <= from) return;
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    char* const start = from - reinterpret_cast<uintptr_t>(from) % page;
    // Where the system has no large pages, this does nothing.
    madvise(start, static_cast<size_t>(to - start), advice);
}

// What the heap grows by goes on large pages: that is mostly what the game builds to keep, such as a new
// field. Whenever it gives memory back, what remains goes over to small pages, for the frames' passing memory
// comes and goes among the gaps there. On large pages, the system would fill in whole ones around the little
// that lies in use, again and again, and the memory would creep up by the hour. A large page that the heap
// already has stays one until memory is given back from inside it.
void FollowHeap() {
    char* const top = static_cast<char*>(sbrk(0));
    if (top < lastTop) Advise(heapStart, top, MADV_NOHUGEPAGE);
    if (top > lastTop) Advise(lastTop, top, MADV_HUGEPAGE);
    lastTop = top;
}

}  // namespace

void ShareOneHeap() {
    mallopt(M_ARENA_MAX, 1);
}

void PutHeapOnLargePages() {
    if (heapStart != nullptr) return;
    mallopt(M_TOP_PAD, GROWTH);
    // With one heap shared by all threads, as `ShareOneHeap` makes it, this is the size of that heap.
    heapStart = lastTop = static_cast<char*>(sbrk(0)) - mallinfo2().arena;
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
