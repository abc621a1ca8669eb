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
// Where the heap begins, and where the part of it that lies on large pages ends.
char* heapStart = nullptr;
char* advisedTop = nullptr;
// Whether the heap has given memory back, and gone over to small pages.
bool settled = false;

void Advise(char* from, char* to, int advice) {
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    char* const start = from - reinterpret_cast<uintptr_t>(from) % page;
    // Where the system has no large pages, this does nothing.
    madvise(start, static_cast<size_t>(to - start), advice);
}

// Until the heap first gives memory back, it is still taking what the game holds for good, and all it takes
// goes on large pages. From then on, what it takes and gives back is the frames' passing memory: on large
// pages, the system would fill in whole ones around the little that lies in use between the gaps, again and
// again, and the memory would creep up by the hour. The large pages taken so far stay.
void FollowHeap() {
    if (settled) return;
    char* const top = static_cast<char*>(sbrk(0));
    if (top < advisedTop) {
        settled = true;
        Advise(heapStart, top, MADV_NOHUGEPAGE);
        return;
    }
    if (heapStart == nullptr) advisedTop = heapStart = top - mallinfo2().arena;
    Advise(advisedTop, top, MADV_HUGEPAGE);
    advisedTop = top;
}

}  // namespace

void ShareOneHeap() {
    mallopt(M_ARENA_MAX, 1);
}

void PutHeapOnLargePages() {
    if (heapStart != nullptr) return;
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
