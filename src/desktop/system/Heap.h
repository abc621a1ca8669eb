#pragma once

namespace desktop {

// How the allocator keeps the program's memory. Call it once at start, before any thread starts: from then on
// every thread takes its blocks from one heap, and once a minute the heap gives back to the system what lies
// free in it.
//
// The buffers of a picture pass from thread to thread, frame by frame; with a heap for each thread, every one
// would keep the gaps of the busiest moment yet. And the pictures' large buffers, which live for a frame,
// leave much of the heap lying free between things that stay.
void TendHeap();

}  // namespace desktop
