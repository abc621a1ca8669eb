#pragma once

#include <optional>
#include <span>
#include <unordered_map>

#include "desktop/gl/Framebuffer.h"
#include "platform/render/Texture.h"

namespace desktop::gl {

// The GL side of the game's textures, made at first use. Colours are multiplied by their alpha.
class TextureCache {
public:
    const Texture2D& Get(const TexturePtr& texture);
    // Makes at once the image resources among these that are new, decoding them side by side: a screen that
    // opens shows many icons for the first time.
    void Prepare(std::span<const TexturePtr> textures);
    // Where a camera's texture or a portrait is drawn.
    const Framebuffer& FramebufferOf(const TexturePtr& texture);

    // Frees what the game no longer holds, and the pictures of files that have not been drawn for a while:
    // a screen seen once must not keep its icons for the rest of the run. They are read again when needed.
    void Sweep();
    bool Holds(const Texture& texture) const { return _entries.contains(&texture); }

private:
    struct Entry {
        TexturePtr owner;
        std::optional<Texture2D> image;
        std::optional<Framebuffer> framebuffer;
        double lastUse = 0;  // By the unscaled clock.
    };

    Entry& EntryOf(const TexturePtr& texture);
    static void Make(Entry& entry, const TexturePtr& texture, std::vector<Bitmap> levels);

    std::unordered_map<const Texture*, Entry> _entries;
};

}  // namespace desktop::gl
