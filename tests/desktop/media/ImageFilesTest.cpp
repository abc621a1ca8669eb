/*
 * Decodes images from resources, from bytes in the code and from a temporary file, and checks
 * their sizes and pixels. Whatever cannot or may not be decoded must come back as null and not as
 * a partial picture.
 */
#include "desktop/media/ImageFiles.h"
#include "desktop/system/PosixFileSystem.h"
#include "drive/TemporaryFolder.h"
#include "platform/Resources.h"
#include "platform/render/Sprite.h"
#include "support/EngineTest.h"

namespace {

using ImageFilesTest = EngineTest;

TEST_F(ImageFilesTest, ASpriteHasItsDrawingsSizeAndMorePixels) {
    const Sprite* const coin = Sprite::Load("Image/Icon/money_coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->Size(), (Vec2{128, 128}));
    // The file holds 1.5 times as many pixels each way as the sprite reports, so layout must go by
    // the sprite's size and not by the texture's.
    EXPECT_EQ(Texture::Decode(*Resources::Read(coin->path, ".png"))->Size(), (Vec2{192, 192}));
    EXPECT_EQ(Sprite::Load("Image/Icon/nothing"), nullptr);
}

TEST_F(ImageFilesTest, DecodesWebp) {
    // Two pixels, red and blue, in the lossless form.
    constexpr char WEBP[] =
        "\x52\x49\x46\x46\x1E\x00\x00\x00\x57\x45\x42\x50\x56\x50\x38\x4C\x11\x00\x00\x00\x2F\x01"
        "\x00\x00\x00\x0F\x10\xF3\xBF\xFF\xF3\x1F\x0E\x32\xA2\xFF\x01\x00";
    // The length is given because the data has zero bytes in it; the 1 taken off is the terminator
    // that the compiler adds to a literal.
    const TexturePtr texture = Texture::Decode({WEBP, sizeof(WEBP) - 1});
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->bitmap.pixels, (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 255}));
}

TEST_F(ImageFilesTest, RefusesOtherFormatsCutFilesAndGiants) {
    const std::string png = *Resources::Read("Image/Icon/money_coin", ".png");
    EXPECT_EQ(Texture::Decode(png.substr(0, png.size() / 2)), nullptr);
    // Twelve bytes hold the signature of 8 and then break off inside the header of the first
    // chunk, so even the size is missing.
    EXPECT_EQ(Texture::Decode(png.substr(0, 12)), nullptr);
    EXPECT_EQ(Texture::Decode(R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)"), nullptr);

    const drive::TemporaryFolder folder;
    const std::string giant = folder.Path() / "giant.png";
    // The file is complete and has only 5000 pixels in all, so it is its width that gets it
    // refused.
    desktop::SavePng({5000, 1, std::vector<uint8_t>(5000 * 4)}, giant);
    EXPECT_EQ(Texture::Decode(*desktop::PosixFileSystem().Read(giant)), nullptr);
}

}  // namespace
