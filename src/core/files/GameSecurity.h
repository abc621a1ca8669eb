#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The container that the tables and every local file are kept in: one line of Base64 holding a key, a
// checksum and the scrambled text. It keeps a casual eye out and notices damage; it is not encryption.
class GameSecurity {
public:
    static constexpr size_t KEY_SIZE = 8;
    static constexpr size_t HEADER_SIZE = 12;

    using Key = std::array<uint8_t, KEY_SIZE>;
    using Header = std::array<uint8_t, HEADER_SIZE>;

    class Encoder {
    public:
        // The container line of a text, under a fresh key.
        std::string Converter(std::string_view text);
        // The same under a given key, for output that must not change from one build to the next.
        std::string Converter(std::string_view text, const Key& key);

        static Key MakeKey();
        // Scrambles the text into the body and gives the checksum of its plain bytes.
        uint32_t Encoding(std::string_view text, const Key& key);
        static Header MakeHeader(uint32_t checksum, const Key& key);

    private:
        std::vector<uint8_t> _body;
    };

    class Decoder {
    public:
        struct Result {
            std::string _text;  // what could be restored, even of a damaged container
            bool _error = false;
        };

        Result Converter(std::string_view line);
        // The same for a container that is already out of its Base64.
        Result Converter(std::span<const uint8_t> container);

        // The length of the payload that a line promises; negative when it cannot even hold a header.
        static int64_t DataDecodeSize(std::string_view line);
        // Restores the key and gives the stored checksum.
        static uint32_t FindKey(std::span<const uint8_t, HEADER_SIZE> header, Key& key);
        // Restores the payload and gives its checksum.
        uint32_t Decoding(std::span<const uint8_t> payload, const Key& key);
        // Whether the bytes, written in upper-case hexadecimal, are that text.
        static bool CheckStringCompare(std::span<const uint8_t> bytes, std::string_view hex);

    private:
        std::string _array;
    };
};
