#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Standard Base64: padded with "=", on one line.
std::string EncodeBase64(std::span<const uint8_t> bytes);

// Nothing when the text has a foreign character or wrong padding.
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text);
