#pragma once

#include "desktop/gl/Objects.h"

namespace desktop::gl {

// The rectangle of a framebuffer that a pass draws into. It has a depth buffer.
struct Target {
    GLuint framebuffer = 0;
    int x = 0, y = 0;  // From the bottom left.
    int width = 0, height = 0;

    // Also confines drawing and clearing to the rectangle.
    void Bind() const;
    bool operator==(const Target&) const = default;
};

void DeleteFramebuffer(GLuint id);
void DeleteRenderbuffer(GLuint id);

// A texture to draw into, transparent at first. Like every texture, it has premultiplied colours.
class Framebuffer : public Name<DeleteFramebuffer> {
public:
    // One that is only copied into can do without depth, which is half of its memory.
    enum class Depth { WITH, WITHOUT };

    Framebuffer(int width, int height, Depth depth = Depth::WITH);

    Target AsTarget() const { return {Id(), 0, 0, _width, _height}; }
    const Texture2D& Colors() const { return _colors; }

private:
    int _width, _height;
    Texture2D _colors;
    Name<DeleteRenderbuffer> _depth;
};

}  // namespace desktop::gl
