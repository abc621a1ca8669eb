#pragma once

#include <functional>
#include <string>

// The open scene: the tree of the template "Scene/" + name. Leaving a scene destroys every object that is not
// kept across scenes. A change never happens in the middle of a frame, so whoever asks for it may go on.
class Scenes {
public:
    // Opens the scene at the start of the next frame.
    static void Load(std::string name);
    // Lets the old scene run and draw one more frame first, so that an overlay put up now is seen.
    static void LoadAsync(std::string name, std::function<void()> loaded = {});

    static bool IsLoading();
    static const std::string& Current();

private:
    friend class Engine;
    static void Step();
};
