#pragma once

#include <span>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "platform/render/Texture.h"

// Owners of the GL objects. All of them need a current context, from birth to death.
namespace desktop::gl {

// Owns one GL name and gives it back with `Delete`.
template <void (*Delete)(GLuint)>
class Name {
public:
    Name() = default;
    explicit Name(GLuint id) : _id(id) {}
    Name(Name&& other) noexcept : _id(std::exchange(other._id, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(_id, other._id);
        return *this;
    }
    ~Name() {
        if (_id != 0) Delete(_id);
    }

    GLuint Id() const { return _id; }

private:
    GLuint _id = 0;
};

void DeleteProgram(GLuint id);
void DeleteBuffer(GLuint id);
void DeleteVertexArray(GLuint id);
void DeleteTexture(GLuint id);

// A linked pair of shaders. The sources come without their "#version" and default precision lines.
class Program : public Name<DeleteProgram> {
public:
    // Throws with the compiler's message.
    Program(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const { glUseProgram(Id()); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(Id(), name); }
};

class Buffer : public Name<DeleteBuffer> {
public:
    explicit Buffer(GLenum target = GL_ARRAY_BUFFER);

    void Bind() const { glBindBuffer(_target, Id()); }

    // Binds the buffer and replaces all that it holds.
    template <class Items>
    void Upload(const Items& items, GLenum usage = GL_STREAM_DRAW) const {
        Bind();
        glBufferData(_target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), std::data(items),
                     usage);
    }

private:
    GLenum _target;
};

class VertexArray : public Name<DeleteVertexArray> {
public:
    VertexArray();

    void Bind() const { glBindVertexArray(Id()); }

    // Feeds an input of the bound array from the bound buffer. Bytes arrive as 0 to 1. With a divisor of 1
    // the input advances per instance.
    static void Attribute(GLuint location, int count, GLenum type, size_t stride, size_t offset,
                          GLuint divisor = 0);
};

// Filtered smoothly and clamped at its edges. It is left bound.
class Texture2D : public Name<DeleteTexture> {
public:
    // `format` is GL_RGBA8 or GL_R8; `pixels` may be null.
    Texture2D(int width, int height, GLenum format, const void* pixels);
    // Premultiplied colours with their mipmaps made: each level half the size of the one before, to one
    // pixel.
    explicit Texture2D(std::span<const Bitmap> levels);

    void Bind() const { glBindTexture(GL_TEXTURE_2D, Id()); }
    // Makes the smaller copies that keep it from sparkling when it is drawn small.
    void MakeMipmaps() const;

private:
    // Of the bound texture.
    void SetSampling(GLint minifying) const;
};

// True when the pixels are made by the processor, where every one of them counts.
bool IsSoftwareRenderer();

}  // namespace desktop::gl
