#pragma once

namespace desktop {

// Where the allocator finds blocks of a megabyte or so: in the heap, where freed ones wait for the next
// request, or mapped alone and handed back to the system as soon as they are freed.

// From now on they come from the heap. A software renderer takes and frees several megabytes each frame;
// given back to the system every time, they cost more in page faults than all the drawing.
void KeepBigBlocks();

// While one of these lives, they are mapped alone, whoever asks for them. Each helper thread has a heap of
// its own, which would otherwise keep megabytes of the pictures that it made, for good.
class MappedBigBlocks {
public:
    MappedBigBlocks();
    ~MappedBigBlocks();
    MappedBigBlocks(const MappedBigBlocks&) = delete;
    MappedBigBlocks& operator=(const MappedBigBlocks&) = delete;
};

}  // namespace desktop
