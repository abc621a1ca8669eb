/*
 * Creates, fills and configures the GL objects whose names the handles in the header own. A
 * constructor asks GL for a name, hands it to its `Name` base and then sets the object up. The
 * base is complete by then, so when a `Program` throws halfway, its name is still given back.
 * Textures are bound to be set up and stay bound, which disturbs whatever the caller had bound
 * before.
 */
#include "desktop/gl/Objects.h"

#include <array>
#include <stdexcept>
#include <string>

#include "platform/base/Strings.h"

namespace desktop::gl {
namespace {

constexpr std::string_view SHADER_PREAMBLE = "#version 300 es\nprecision highp float;\n";

GLuint Generate(void (*generate)(GLsizei, GLuint*)) {
    GLuint id = 0;
    generate(1, &id);
    return id;
}

void AttachShader(GLuint program, GLenum kind, std::string_view body) {
    const std::string source = std::string(SHADER_PREAMBLE).append(body);
    const char* const text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    // The shader is attached even when it fails to compile. That keeps it alive past
    // `glDeleteShader`, so its status and log can still be read below, and it goes when the
    // program is deleted.
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on until the program goes.

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    // A longer log is cut to 1023 characters and a closing zero.
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    throw std::runtime_error(std::string("a shader does not compile: ") + message.data());
}

}  // namespace

void DeleteProgram(GLuint id) {
    glDeleteProgram(id);
}

void DeleteBuffer(GLuint id) {
    glDeleteBuffers(1, &id);
}

void DeleteVertexArray(GLuint id) {
    glDeleteVertexArrays(1, &id);
}

void DeleteTexture(GLuint id) {
    glDeleteTextures(1, &id);
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : Name(glCreateProgram()) {
    AttachShader(Id(), GL_VERTEX_SHADER, vertexSource);
    AttachShader(Id(), GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(Id());

    GLint linked = GL_FALSE;
    glGetProgramiv(Id(), GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> message{};
    glGetProgramInfoLog(Id(), message.size(), nullptr, message.data());
    throw std::runtime_error(std::string("two shaders do not link: ") + message.data());
}

Buffer::Buffer(GLenum target) : Name(Generate(glGenBuffers)), _target(target) {}

VertexArray::VertexArray() : Name(Generate(glGenVertexArrays)) {}

void VertexArray::Attribute(GLuint location, int count, GLenum type, size_t stride, size_t offset,
                            GLuint divisor) {
    glEnableVertexAttribArray(location);
    // Whole-number types are normalized, so a byte of 255 arrives as 1.0, while floats pass
    // unchanged. The offset counts bytes from the start of the buffer bound at this moment.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
    glVertexAttribDivisor(location, divisor);
}

Texture2D::Texture2D(int width, int height, GLenum format, const void* pixels)
    : Name(Generate(glGenTextures)) {
    Bind();
    // Rows come tightly packed. With GL's default alignment of 4, a GL_R8 picture 5 pixels wide
    // would be read as 8 bytes a row and come out slanted.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0,
                 format == GL_R8 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    SetSampling(GL_LINEAR);
}

Texture2D::Texture2D(std::span<const Bitmap> levels) : Name(Generate(glGenTextures)) {
    Bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The storage is fixed here for all levels, so `levels` must not be empty, and each level must
    // have the size GL expects: half the one before, rounded down, but at least 1.
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels.size()), GL_RGBA8, levels[0].width,
                   levels[0].height);
    for (size_t level = 0; level < levels.size(); ++level) {
        glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), 0, 0, levels[level].width,
                        levels[level].height, GL_RGBA, GL_UNSIGNED_BYTE, levels[level].pixels.data());
    }
    SetSampling(GL_LINEAR_MIPMAP_NEAREST);
}

void Texture2D::SetSampling(GLint minifying) const {
    // GL's default minifying filter wants mipmaps, and a texture with a single level would count
    // as incomplete, so a filter is set for each new texture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifying);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The copies are made from level 0 as it is now, so they must be made again after it is redrawn.
// The filter changes last, once there are levels for it to read.
void Texture2D::MakeMipmaps() const {
    Bind();
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

bool IsSoftwareRenderer() {
    const std::string name = ToLower(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return Contains(name, "llvmpipe") || Contains(name, "softpipe") || Contains(name, "swiftshader");
}

}  // namespace desktop::gl
