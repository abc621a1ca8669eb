/*
 * Turns a text into a container line and back. The encoder scrambles each byte by its position and
 * the key, then puts a 12-byte header with the masked key and checksum in front and writes it all
 * as Base64. The decoder restores the key from the header first, since both the stored checksum
 * and the payload depend on it, and then compares that checksum with one taken over the restored
 * bytes.
 */
#include "core/files/GameSecurity.h"

#include <algorithm>
#include <numeric>
#include <random>

#include <fmt/format.h>

#include "core/files/Base64.h"
#include "core/text/Unicode.h"

namespace {

// Every saved game depends on these values: change one and no existing file can be read.
constexpr uint8_t KEY_MASK = 0x6B;
constexpr std::array<uint8_t, 4> CHECKSUM_MASK = {0x3D, 0xA7, 0x52, 0xC9};
constexpr size_t COUNTER_START = 0x2F;
constexpr size_t COUNTER_STEP = 37;
constexpr uint32_t CHECKSUM_RESTART = 2'000'000'000;

uint8_t SwapHalves(uint8_t byte) {
    return static_cast<uint8_t>(byte << 4 | byte >> 4);
}

uint8_t SwapHalvesIf(bool swap, uint8_t byte) {
    return swap ? SwapHalves(byte) : byte;
}

// Wraps at 256: position 0 gives 47, and position 6 gives 47 + 222 = 269, which becomes 13.
uint8_t Counter(size_t position) {
    return static_cast<uint8_t>(COUNTER_START + COUNTER_STEP * position);
}

// The two low bits of a byte's position say whether its halves are swapped before and after the key.
bool SwapsBefore(size_t position) {
    return position & 1;
}
bool SwapsAfter(size_t position) {
    return position & 2;
}

uint8_t Scramble(uint8_t byte, size_t position, const GameSecurity::Key& key) {
    byte = SwapHalvesIf(SwapsBefore(position), byte ^ Counter(position));
    return SwapHalvesIf(SwapsAfter(position), byte ^ key[position % key.size()]);
}

// Undoes the steps of Scramble in reverse order, so a change to one must be mirrored in the other.
uint8_t Unscramble(uint8_t byte, size_t position, const GameSecurity::Key& key) {
    byte = SwapHalvesIf(SwapsAfter(position), byte) ^ key[position % key.size()];
    return SwapHalvesIf(SwapsBefore(position), byte) ^ Counter(position);
}

uint32_t Checksum(std::string_view plain) {
    uint32_t sum = 0;
    // The restart keeps the sum from overflowing 32 bits. The cast makes a byte above 127 add to
    // the sum, not subtract from it, where char is signed.
    for (const char byte : plain) sum = (sum >= CHECKSUM_RESTART ? 0 : sum) + static_cast<uint8_t>(byte);
    return sum;
}

uint8_t ChecksumMask(size_t index, const GameSecurity::Key& key) {
    return key[index] ^ key[index + CHECKSUM_MASK.size()] ^ CHECKSUM_MASK[index];
}

}  // namespace

std::string GameSecurity::Encoder::Converter(std::string_view text) {
    return Converter(text, MakeKey());
}

std::string GameSecurity::Encoder::Converter(std::string_view text, const Key& key) {
    // Encoding fills _body, so it has to run before the container is sized from it.
    const Header header = MakeHeader(Encoding(text, key), key);
    std::vector<uint8_t> container(HEADER_SIZE + _body.size());
    std::ranges::copy(_body, std::ranges::copy(header, container.begin()).out);
    return EncodeBase64(container);
}

GameSecurity::Key GameSecurity::Encoder::MakeKey() {
    // Not the game's generator: saving must not change what the next roll in play will be.
    static std::mt19937 generator{std::random_device{}()};

    std::array<uint8_t, 255> bytes;
    // Holds the values 1 to 255 once each, so the eight bytes of a key are distinct and never
    // zero.
    std::iota(bytes.begin(), bytes.end(), uint8_t{1});
    std::ranges::shuffle(bytes, generator);
    Key key;
    std::copy_n(bytes.begin(), key.size(), key.begin());
    return key;
}

uint32_t GameSecurity::Encoder::Encoding(std::string_view text, const Key& key) {
    _body.resize(text.size());
    for (size_t i = 0; i < text.size(); ++i) _body[i] = Scramble(static_cast<uint8_t>(text[i]), i, key);
    return Checksum(text);
}

GameSecurity::Header GameSecurity::Encoder::MakeHeader(uint32_t checksum, const Key& key) {
    Header header;
    for (size_t i = 0; i < KEY_SIZE; ++i) header[i] = SwapHalves(key[i] ^ KEY_MASK);
    for (size_t i = 0; i < CHECKSUM_MASK.size(); ++i) {
        // The lowest byte goes first: a checksum of 0x1234 is laid out as 0x34, 0x12, 0, 0 before
        // masking.
        header[KEY_SIZE + i] = static_cast<uint8_t>(checksum >> 8 * i) ^ ChecksumMask(i, key);
    }
    return header;
}

GameSecurity::Decoder::Result GameSecurity::Decoder::Converter(std::string_view line) {
    // Turns away an empty or too short line before any decoding.
    if (DataDecodeSize(line) < 0) return {"", true};
    const auto container = DecodeBase64(line);
    return container ? Converter(*container) : Result{"", true};
}

GameSecurity::Decoder::Result GameSecurity::Decoder::Converter(std::span<const uint8_t> container) {
    // Taking the first HEADER_SIZE bytes of a shorter span would be undefined behaviour.
    if (container.size() < HEADER_SIZE) return {"", true};
    Key key;
    const uint32_t stored = FindKey(container.first<HEADER_SIZE>(), key);
    const uint32_t computed = Decoding(container.subspan(HEADER_SIZE), key);
    // The checksum covers the raw bytes, so mending comes after it; the text is returned even when
    // the sums differ.
    return {MendUtf8(_array), stored != computed};
}

int64_t GameSecurity::Decoder::DataDecodeSize(std::string_view line) {
    const int padding = line.ends_with("==") ? 2 : line.ends_with('=') ? 1 : 0;
    // For example, 20 characters ending in one "=" promise 15 - 12 - 1 = 2 bytes of text. The
    // arithmetic is signed so that a short line can come out negative.
    return std::ssize(line) / 4 * 3 - static_cast<int64_t>(HEADER_SIZE) - padding;
}

uint32_t GameSecurity::Decoder::FindKey(std::span<const uint8_t, HEADER_SIZE> header, Key& key) {
    // All eight key bytes must be back before the next loop, because ChecksumMask also reads key[i
    // + 4].
    for (size_t i = 0; i < KEY_SIZE; ++i) key[i] = SwapHalves(header[i]) ^ KEY_MASK;
    uint32_t checksum = 0;
    for (size_t i = 0; i < CHECKSUM_MASK.size(); ++i) {
        checksum |= static_cast<uint32_t>(header[KEY_SIZE + i] ^ ChecksumMask(i, key)) << 8 * i;
    }
    return checksum;
}

uint32_t GameSecurity::Decoder::Decoding(std::span<const uint8_t> payload, const Key& key) {
    _array.resize(payload.size());
    for (size_t i = 0; i < payload.size(); ++i) _array[i] = static_cast<char>(Unscramble(payload[i], i, key));
    return Checksum(_array);
}

bool GameSecurity::Decoder::CheckStringCompare(std::span<const uint8_t> bytes, std::string_view hex) {
    // Two digits for each byte and no separators: 0x0A, 0xFF matches "0AFF" but not "0aff".
    return fmt::format("{:02X}", fmt::join(bytes, "")) == hex;
}
