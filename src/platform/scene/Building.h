#pragma once

#include <atomic>

// The window draws a frame behind: while the driver is handed the last picture, the world as the step left it
// is built into the next one on a thread of its own. That thread poses and places objects, fills the caches
// of `Object::World` and `Object::Children`, and moves the particles, so while it builds no other thread may
// create, destroy, reparent, reorder, show or hide an object, start a sequence, or draw the interface (which
// lays out widgets that are objects too). Those calls check it in a debug build.
class Building {
public:
    // From when the world is handed to the builder's thread until it is handed back.
    static void SetAlongside(bool alongside) { _alongside.store(alongside, std::memory_order_relaxed); }
    static bool IsAlongside() { return _alongside.load(std::memory_order_relaxed); }

private:
    static inline std::atomic<bool> _alongside = false;
};
