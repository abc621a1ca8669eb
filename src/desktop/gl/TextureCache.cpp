/*
 * Turns the game's textures into GL textures or framebuffers and keeps them in a map by address.
 * Each entry shares ownership of its texture, so an address cannot pass to another texture while
 * its entry stands. Lookups go through `EntryOf`, which makes what is missing; `Prepare` fills in
 * many file pictures beforehand, and `Sweep` drops entries. Pixels are decoded, premultiplied and
 * halved on the processor before `Make` uploads them.
 */
#include "desktop/gl/TextureCache.h"

#include <algorithm>

#include "desktop/system/InParallel.h"
#include "platform/Resources.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"

namespace desktop::gl {
namespace {

// Seconds for which a picture of a file stays ready after it was last drawn.
constexpr double KEPT_UNUSED = 120;

// Filtering straight alpha would bleed the colour of invisible pixels into the visible ones.
void Premultiply(Bitmap& bitmap) {
    // Pixels are four bytes with alpha last. An opaque pixel would come out unchanged, so it is
    // skipped.
    for (size_t pixel = 0; pixel < bitmap.pixels.size(); pixel += 4) {
        const int alpha = bitmap.pixels[pixel + 3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest: 200 at an alpha of 128 gives 25727 / 255 = 100. At an
        // alpha of 0 every colour becomes 0.
        for (size_t i = pixel; i < pixel + 3; ++i)
            bitmap.pixels[i] = static_cast<uint8_t>((bitmap.pixels[i] * alpha + 127) / 255);
    }
}

// Each pixel the mean of four, which is what the driver would make, without a pass through its pipeline for
// each level of each picture.
Bitmap HalfOf(const Bitmap& bitmap) {
    Bitmap half{std::max(bitmap.width / 2, 1), std::max(bitmap.height / 2, 1), {}};
    half.pixels.resize(size_t(half.width) * size_t(half.height) * 4);
    // A side of one pixel has no neighbour, so the same pixel is read twice: a 4x1 picture becomes
    // 2x1 with `down` at 0. An odd side loses its last line: of 5 columns, 0 to 3 are read.
    const int right = std::min(1, bitmap.width - 1);
    const int down = std::min(1, bitmap.height - 1);
    const auto at = [&](int x, int y, int channel) {
        return int{bitmap.pixels[(size_t(y) * size_t(bitmap.width) + size_t(x)) * 4 + size_t(channel)]};
    };
    uint8_t* out = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = at(2 * x, 2 * y, channel) + at(2 * x + right, 2 * y, channel) +
                                at(2 * x, 2 * y + down, channel) + at(2 * x + right, 2 * y + down, channel);
                *out++ = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

// The picture and its smaller copies, or nothing for a damaged picture. Thread-safe.
std::vector<Bitmap> ReadLevels(const Texture& texture) {
    std::optional<Bitmap> bitmap;
    if (texture.source == Texture::Source::BITMAP) {
        // This is a copy, since it is premultiplied below and the game's own pixels must stay as
        // they are.
        bitmap = texture.bitmap;
    } else {
        bitmap = ImageDecoder::Get().Decode(Resources::Read(texture.path, ".png").value_or(""));
    }
    if (!bitmap) return {};
    Premultiply(*bitmap);
    // Halving goes on until both sides are 1: 8x2 is followed by 4x1, 2x1 and 1x1.
    std::vector<Bitmap> levels{std::move(*bitmap)};
    while (levels.back().width > 1 || levels.back().height > 1) levels.push_back(HalfOf(levels.back()));
    return levels;
}

}  // namespace

// An entry holds either an image or a framebuffer. The reference stays good while other entries
// are added, until `Sweep` drops this one.
const Texture2D& TextureCache::Get(const TexturePtr& texture) {
    const Entry& entry = EntryOf(texture);
    return entry.image ? *entry.image : entry.framebuffer->Colors();
}

const Framebuffer& TextureCache::FramebufferOf(const TexturePtr& texture) {
    // Throws for a texture that is backed by an image.
    return EntryOf(texture).framebuffer.value();
}

void TextureCache::Sweep() {
    const double unusedSince = Time::UnscaledNow() - KEPT_UNUSED;
    // A count of 1 means that the cache is the last owner. Age matters just for files, which can
    // be read again; what was drawn into a framebuffer would be lost. With the clock at 500, a
    // file last used at 379 goes and one used at 380 stays.
    std::erase_if(_entries, [unusedSince](const auto& item) {
        const Entry& entry = item.second;
        return entry.owner.use_count() == 1 ||
               (entry.owner->source == Texture::Source::RESOURCE && entry.lastUse < unusedSince);
    });
}

void TextureCache::Prepare(std::span<const TexturePtr> textures) {
    std::vector<TexturePtr> fresh;
    for (const TexturePtr& texture : textures) {
        if (texture->source == Texture::Source::RESOURCE && !_entries.contains(texture.get()) &&
            std::ranges::find(fresh, texture) == fresh.end())
            fresh.push_back(texture);
    }
    // A single picture gains nothing from being shared out, so `EntryOf` makes it when it is
    // drawn.
    if (fresh.size() < 2) return;

    std::vector<std::vector<Bitmap>> decoded(fresh.size());
    // The first function fills just its own slot, so slots can be decoded side by side. The second
    // changes the map and calls GL, so it needs the thread of the context. It empties the slot,
    // which frees the pixels once they are uploaded.
    InParallel(
        fresh.size(), [&](size_t i) { decoded[i] = ReadLevels(*fresh[i]); },
        [&](size_t i) { Make(_entries[fresh[i].get()], fresh[i], std::exchange(decoded[i], {})); });
}

TextureCache::Entry& TextureCache::EntryOf(const TexturePtr& texture) {
    Entry& entry = _entries[texture.get()];
    entry.lastUse = Time::UnscaledNow();
    // An empty owner marks an entry that the lookup above has just added.
    if (entry.owner) return entry;

    if (texture->source == Texture::Source::CAMERA) {
        entry.framebuffer.emplace(texture->width, texture->height);
        entry.owner = texture;
    } else if (texture->source == Texture::Source::PORTRAIT) {
        entry.framebuffer.emplace(texture->width, texture->height, Framebuffer::Depth::WITHOUT);
        entry.owner = texture;
    } else {
        Make(entry, texture, ReadLevels(*texture));
    }
    return entry;
}

void TextureCache::Make(Entry& entry, const TexturePtr& texture, std::vector<Bitmap> levels) {
    // A clear pixel stands in for a damaged picture, so the entry counts as made and the file is
    // not decoded and reported again on every draw.
    if (levels.empty()) {
        Log::Error("the picture {} is damaged", texture->path);
        levels = {{1, 1, {0, 0, 0, 0}}};
    }
    entry.image.emplace(levels);
    entry.owner = texture;
    // `Prepare` does not pass through `EntryOf`. Without this, its pictures would look unused
    // since 0 and could be swept before they are drawn.
    entry.lastUse = Time::UnscaledNow();
}

}  // namespace desktop::gl
