#pragma once

#include <memory>

struct SDL_Window;

namespace desktop {

// A window with a current OpenGL ES 3 context. It starts hidden.
class GlWindow {
public:
    enum class Place { DESKTOP, OFFSCREEN };

    // Throws, with a line that a player can act on, when there is no display or no driver.
    explicit GlWindow(Place place);
    ~GlWindow();

    SDL_Window* Handle() const;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace desktop
