/*
 * Sets up a texture to draw into, with or without depth, and points drawing at a target's
 * rectangle. Each GL id is handed to an owning Name as soon as it is made, so the constructor's
 * exception leaves none behind.
 */
#include "desktop/gl/Framebuffer.h"

#include <stdexcept>

namespace desktop::gl {

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(x, y, width, height);
    glScissor(x, y, width, height);
    glEnable(GL_SCISSOR_TEST);
}

void DeleteFramebuffer(GLuint id) {
    glDeleteFramebuffers(1, &id);
}

void DeleteRenderbuffer(GLuint id) {
    glDeleteRenderbuffers(1, &id);
}

Framebuffer::Framebuffer(int width, int height, Depth depth)
    : _width(width), _height(height), _colors(width, height, GL_RGBA8, nullptr) {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    Name::operator=(Name(id));
    // Bound for the attachments, and with the scissor over the whole texture, which the clear
    // below obeys. It stays bound, so a caller has to bind its own target again.
    AsTarget().Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colors.Id(), 0);
    if (depth == Depth::WITH) {
        glGenRenderbuffers(1, &id);
        _depth = Name<DeleteRenderbuffer>(id);
        glBindRenderbuffer(GL_RENDERBUFFER, id);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth.Id());
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the graphics driver cannot draw into a texture of this size");

    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace desktop::gl
