#pragma once

namespace desktop {

// How the allocator keeps the program's memory: in which heap, and whether blocks of a megabyte or so wait in
// it for the next request or are mapped alone and handed back to the system as soon as they are freed.

// From now on every thread takes its blocks from the one heap; call it before any thread starts. Otherwise
// each thread gets a heap of its own. The buffers of a picture pass from thread to thread, frame by frame,
// and when one grows, the block that it leaves is a gap in the heap of the thread that had grown it last:
// every heap would keep the gaps of the busiest moment yet, for good.
void ShareOneHeap();

// From now on the heap lies on large pages wherever the system allows them. A crowded field reads a little of
// each of thousands of things every frame, scattered over the heap, and on small pages finding where each one
// lies costs the processor more than reading it. Call it once, when the engine is installed: each frame then
// puts what the heap has grown by on large pages too, and whenever it gives memory back, what remains goes on
// small pages.
void PutHeapOnLargePages();

// From now on they come from the heap. A software renderer takes and frees several megabytes each frame;
// given back to the system every time, they cost more in page faults than all the drawing.
void KeepBigBlocks();

// While one of these lives, they are mapped alone, whoever asks for them. The pictures that the helper
// threads make meanwhile are freed once they are handed over, and go straight back to the system instead of
// lying free in the heap.
class MappedBigBlocks {
public:
    MappedBigBlocks();
    ~MappedBigBlocks();
    MappedBigBlocks(const MappedBigBlocks&) = delete;
    MappedBigBlocks& operator=(const MappedBigBlocks&) = delete;
};

}  // namespace desktop
