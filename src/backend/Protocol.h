#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// What the client and the server agree on. The requests themselves are listed in docs/backend.md.
namespace backend {

inline constexpr const char* API_PATH = "/v1";
inline constexpr const char* CONTENT_TYPE = "application/json";
inline constexpr std::size_t MAX_REQUEST_BYTES = 4 << 20;

// In the order of Backend::IDENTITY.
inline constexpr std::array<std::string_view, 3> IDENTITY_NAMES = {"custom", "game_center", "facebook"};

}  // namespace backend
