#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Service.h"
#include "platform/math/Vector.h"

// Pixels in memory: red, green, blue and straight alpha, a byte each, the top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

// Turns the bytes of a PNG or WebP file into pixels. Thread-safe: it may be asked on several threads at once.
class ImageDecoder : public Service<ImageDecoder> {
public:
    // None for anything else, and for a damaged or absurdly large picture.
    virtual std::optional<Bitmap> Decode(std::string_view bytes) = 0;
};

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

// A picture that can be drawn. It only says where its pixels come from: the renderer fetches them the first
// time that it needs them and drops them with the last pointer, so a game that is not drawn pays nothing.
class Texture {
public:
    enum class Source {
        RESOURCE,  // `path` is an image resource.
        BITMAP,    // `bitmap` holds the pixels.
        CAMERA,    // A camera draws into it every frame.
        PORTRAIT,  // The renderer draws the model `path` into it, once.
    };

    // An image resource is baked with this many pixels to each unit of its size, for large windows.
    static constexpr float BAKED_DENSITY = 1.5f;

    // Null when there is no such image resource.
    static TexturePtr Load(std::string_view path);
    // Null when the bytes are no PNG or WebP picture.
    static TexturePtr Decode(std::string_view bytes);
    static TexturePtr ForCamera(int width, int height);
    static TexturePtr ForPortrait(std::string path, int width, int height);

    Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    bool IsDrawnInto() const { return source == Source::CAMERA || source == Source::PORTRAIT; }

    Source source = Source::RESOURCE;
    int width = 0;
    int height = 0;
    std::string path;
    Bitmap bitmap;
};
