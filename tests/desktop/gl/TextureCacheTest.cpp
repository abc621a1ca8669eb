/*
 * Ages textures in a TextureCache by moving the clock and checks what Sweep lets go. What counts
 * is the time since the last Get and whether the picture can be read again from a file.
 */
#include "desktop/gl/TextureCache.h"
#include "desktop/window/OffscreenView.h"
#include "support/EngineTest.h"

namespace {

class TextureCacheTest : public EngineTest {
protected:
    TextureCacheTest() { _view.Draw(DrawList2D{}); }

    desktop::OffscreenView _view;  // Its first picture makes the GL context.
    // Declared after the view, the cache is destroyed first, while the GL context still exists.
    desktop::gl::TextureCache _cache;
    const TexturePtr _icon = Texture::Load("Image/Icon/star");
};

TEST_F(TextureCacheTest, APictureOfAFileIsLetGoAfterMinutesUndrawnAndReadAgainWhenNeeded) {
    _cache.Get(_icon);
    RunFor(100);
    _cache.Get(_icon);
    RunFor(100);
    _cache.Sweep();
    // It is 200 s since the first Get but only 100 since the second, which started the wait anew.
    // With 60 s more it comes to 160, past the limit.
    EXPECT_TRUE(_cache.Holds(*_icon)) << "drawn a while ago, and kept";

    RunFor(60);
    _cache.Sweep();
    EXPECT_FALSE(_cache.Holds(*_icon));
    EXPECT_NE(_cache.Get(_icon).Id(), 0u);
    EXPECT_TRUE(_cache.Holds(*_icon));
}

TEST_F(TextureCacheTest, WhatOnlyTheGameHoldsStaysHoweverLongItIsUndrawn) {
    // This picture has no file behind it, so once dropped it could not be read again; it stays
    // after 200 s, longer than the icon was kept.
    Texture texture{Texture::Source::BITMAP, 1, 1};
    texture.bitmap = {1, 1, {255, 0, 0, 255}};
    const auto bitmap = std::make_shared<const Texture>(texture);
    _cache.Get(bitmap);
    RunFor(200);
    _cache.Sweep();
    EXPECT_TRUE(_cache.Holds(*bitmap));
}

}  // namespace
