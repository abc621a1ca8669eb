#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KT {

enum class VANT_OS { _aos, _ios };
enum class VANT_SCREEN { _row, _col };

// What the maker's list of other games holds for one device.
struct PromotionList {
    static constexpr size_t FRAME_COUNT = 6;

    // Who is asking.
    struct Reader {
        VANT_OS os = VANT_OS::_aos;
        VANT_SCREEN screen = VANT_SCREEN::_col;
        std::string ownId;
        std::string country;
    };

    struct Game {
        std::string storeId;
        std::string imageUrl;
    };

    // Reads up to the first thing that is missing or of the wrong shape. Addresses lack their file ending.
    static PromotionList Read(std::string_view json, const Reader& reader);

    std::optional<int> rate;
    std::vector<std::string> frameUrls;
    // Empty unless the list could be read to its end.
    std::vector<Game> games;
};

}  // namespace KT
