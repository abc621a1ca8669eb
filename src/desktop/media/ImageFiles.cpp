/*
 * Decodes PNG and WebP bytes into RGBA bitmaps and writes bitmaps out as PNG. Decode checks the
 * length, the format and the claimed size in the raw header before SDL_image gets the bytes, then
 * converts the result to a single pixel format.
 */
#include "desktop/media/ImageFiles.h"

#include <SDL_image.h>

#include "desktop/Owned.h"

namespace desktop {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// A small file can claim a size that would fill the memory, so the claim is checked before decoding.
constexpr uint32_t LONGEST_SIDE = 4096;
// The furthest field read below ends here: three bytes from offset 27.
constexpr size_t HEADER_SIZE = 30;

class Header {
public:
    explicit Header(std::string_view bytes) : _bytes(bytes) {}

    bool IsPng() const { return _bytes.starts_with("\x89PNG") && _bytes.substr(12, 4) == "IHDR"; }
    bool IsWebp() const { return _bytes.starts_with("RIFF") && _bytes.substr(8, 7) == "WEBPVP8"; }

    // Needs a recognised format and HEADER_SIZE bytes, as it reads without checks of its own.
    uint32_t LongestSide() const {
        // PNG stores numbers with the high byte first, so they are swapped. Bytes 00 00 10 00 read
        // as 0x100000 and swap to 4096.
        if (IsPng()) return std::max(SDL_Swap32(LittleEndian(16, 4)), SDL_Swap32(LittleEndian(20, 4)));
        constexpr uint32_t FOURTEEN_BITS = 0x3FFF;
        switch (_bytes[15]) {
            // The extended and lossless WebP headers store each side less one, so 4095 means 4096.
            // The lossy header stores the side itself.
            case 'X': return std::max(LittleEndian(24, 3), LittleEndian(27, 3)) + 1;
            case 'L':
                return std::max(LittleEndian(21, 4) & FOURTEEN_BITS,
                                LittleEndian(21, 4) >> 14 & FOURTEEN_BITS) +
                       1;
            default:
                return std::max(LittleEndian(26, 2) & FOURTEEN_BITS, LittleEndian(28, 2) & FOURTEEN_BITS);
        }
    }

private:
    uint32_t LittleEndian(size_t offset, size_t count) const {
        uint32_t number = 0;
        while (count-- > 0) number = number << 8 | static_cast<uint8_t>(_bytes[offset + count]);
        return number;
    }

    std::string_view _bytes;
};

}  // namespace

SdlImageDecoder::SdlImageDecoder() {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_WEBP);
}

std::optional<Bitmap> SdlImageDecoder::Decode(std::string_view bytes) {
    if (bytes.size() < HEADER_SIZE || bytes.size() > SDL_MAX_SINT32) return std::nullopt;
    const Header header(bytes);
    // The order matters: LongestSide may run only once the format is known.
    if (!(header.IsPng() || header.IsWebp()) || header.LongestSide() > LONGEST_SIDE) return std::nullopt;

    // The stream reads the caller's bytes in place, and the loaders leave closing it to this
    // owner.
    const Owned<SDL_RWops, SDL_RWclose> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    const Surface decoded(header.IsPng() ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadWEBP_RW(stream.get()));
    // RGBA32 means red, green, blue, alpha in memory order on any machine.
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0)
                               : nullptr);
    if (!rgba) return std::nullopt;

    const auto* const pixels = static_cast<const uint8_t*>(rgba->pixels);
    // The pixels are copied, since the surface is freed on return.
    return Bitmap{rgba->w, rgba->h, {pixels, pixels + ptrdiff_t{rgba->pitch} * rgba->h}};
}

void SavePng(const Bitmap& bitmap, const std::string& file) {
    // The surface borrows the bitmap's pixels, which must be packed without gaps between rows.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.pixels.data()),
                                                             bitmap.width, bitmap.height, 32,
                                                             bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file + ": " + SDL_GetError());
}

}  // namespace desktop
