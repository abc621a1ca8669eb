/*
 * Converts bytes to Base64 text and back by shifting them through a small bit buffer, of which
 * only the lowest `held` bits still count.
 */
#include "core/files/Base64.h"

#include <array>

namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t FOREIGN = 0xFF;

// Digits run from 0 to 63, so 0xFF is free to mark every character outside the alphabet, "="
// included.
constexpr std::array<uint8_t, 256> DIGITS = [] {
    std::array<uint8_t, 256> digits{};
    digits.fill(FOREIGN);
    for (size_t digit = 0; digit < ALPHABET.size(); ++digit)
        digits[static_cast<uint8_t>(ALPHABET[digit])] = static_cast<uint8_t>(digit);
    return digits;
}();

}  // namespace

std::string EncodeBase64(std::span<const uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    uint32_t bits = 0;
    int held = 0;
    for (const uint8_t byte : bytes) {
        bits = bits << 8 | byte;
        for (held += 8; held >= 6; held -= 6) text += ALPHABET[bits >> (held - 6) & 0x3F];
    }
    // Left-over bits are filled up with zeros on the right: the byte 0x4D gives "T" from its upper
    // six bits and "Q" from the last two, and padding makes it "TQ==".
    if (held > 0) text += ALPHABET[bits << (6 - held) & 0x3F];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // At most two are cut; a third "=" stays in the text and fails below as foreign.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() * 3 / 4);
    uint32_t bits = 0;
    int held = 0;
    for (const char character : text) {
        const uint8_t digit = DIGITS[static_cast<uint8_t>(character)];
        if (digit == FOREIGN) return std::nullopt;
        bits = bits << 6 | digit;
        held += 6;
        if (held < 8) continue;
        held -= 8;
        bytes.push_back(static_cast<uint8_t>(bits >> held));
    }
    return bytes;
}
