/*
 * Damages sound input in two ways: as raw bytes, which may no longer parse, or as a JSON tree,
 * which is changed value by value and written out again. Choices come from the Fuzzer's own random
 * stream, so a seed and the same calls repeat the same damage.
 */
#include "support/Fuzzer.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/base/Strings.h"

namespace {

using Json = nlohmann::json;

constexpr std::string_view SPLINTERS[] = {
    "\"", "\\",   "[",   "{",  "}",   "<",    "&#0;", "=",        "\n",      "\r",
    "-",  "/../", "{0}", "%s", "nan", "1e99", "\xFF", "\xF0\x9F", "\\ud800", "99999999999999999999"};

const Json NUMBERS = Json::parse(R"([0, 1, -1, 0.5, 7, 8, 100, 65536, 2147483647, -2147483648, 4294967296,
                                     9223372036854775807, -9223372036854775808, 1e30, -1e300])");
const Json STRANGERS = {nullptr,
                        true,
                        false,
                        "",
                        "|",
                        "{0}<b>",
                        "' OR 1 --",
                        "https://x/../..",
                        std::string(1, '\0'),
                        std::string(5000, 'x'),
                        Json::array(),
                        Json::object(),
                        Json::parse(R"([[], {"a": 1}])")};

}  // namespace

int Rounds(int usual) {
    // Without the variable the count stays as it is; with PALISADE_EFFORT=5, Rounds(200) gives
    // 1000.
    const char* const effort = std::getenv("PALISADE_EFFORT");
    return usual * (effort ? ParseNumber<int>(effort).value() : 1);
}

std::string Fuzzer::DamageBytes(std::string bytes) {
    // Does one piece of damage and goes on with a chance of one half, so about two on average.
    // Emptiness is checked each round, because a cut at 0 leaves nothing to index.
    do {
        if (bytes.empty()) break;
        const size_t at = Below(bytes.size());
        // Never reaches past the end: at 15 of 20 bytes, 5 are left, so the length is 1 to 5.
        // Three times in four it is also at most 8.
        const size_t length =
            1 + Below(OneIn(4) ? bytes.size() - at : std::min<size_t>(bytes.size() - at, 8));
        switch (Below(8)) {
            case 0: bytes.resize(at); break;
            case 1: bytes.erase(at, length); break;
            case 2: bytes.insert(at, bytes.substr(at, length)); break;
            case 3: bytes.replace(at, length, length, '\0'); break;
            case 4:
            case 5: bytes.insert(at, AnyOf(SPLINTERS)); break;
            default: bytes[at] ^= static_cast<char>(1 << Below(8));
        }
    } while (OneIn(2));
    return bytes;
}

std::string Fuzzer::DamageValues(std::string_view json, int oneIn) {
    Json document = Json::parse(json);
    DamageMembers(document, oneIn);
    return document.dump();
}

std::string Fuzzer::DamageJson(const std::string& json) {
    // A document has about a value to each comma, and a few damaged ones get further than many.
    const auto values = static_cast<int>(std::ranges::count(json, ',')) + 2;
    // Nine commas give 11, so about one value in 11 is damaged.
    return OneIn(2) ? DamageBytes(json) : DamageValues(json, values);
}

// Walks down the tree, but not into a value that it has just replaced. A document that is a single
// scalar, or empty, comes back unchanged.
void Fuzzer::DamageMembers(Json& parent, int oneIn) {
    if (!parent.is_structured() || parent.empty()) return;
    for (Json& value : parent) {
        if (!OneIn(oneIn)) {
            DamageMembers(value, oneIn);
        } else if (OneIn(4)) {
            value = Json(AnyOf(parent));
        } else {
            // A number becomes another number seven times in eight and a stranger once; for other
            // values it is the other way round.
            value = AnyOf(value.is_number() == OneIn(8) ? STRANGERS : NUMBERS);
        }
    }
    // Members are removed and added only after the loop, whose iterators that would break. The
    // removal may empty an array, hence the second check.
    if (OneIn(oneIn)) parent.erase(std::next(parent.begin(), static_cast<ptrdiff_t>(Below(parent.size()))));
    if (OneIn(oneIn) && parent.is_array() && !parent.empty()) parent.push_back(Json(AnyOf(parent)));
}
