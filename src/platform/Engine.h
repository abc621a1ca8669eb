#pragma once

#include <functional>

// The frame. A host calls `Step` and then draws, or does not: the game is the same either way.
class Engine {
public:
    static void Step(float seconds);

    // Runs `answer` early in the next frame. This is how every service answers: later, and on this thread.
    static void Post(std::function<void()> answer);
    // Runs `poll` early in every frame from now on.
    static void AddPoller(std::function<void()> poll);

    // Asks to quit. At the end of the frame the shown components hear `OnQuit`, and the host stops.
    static void Quit();
    static bool HasQuit();
};
