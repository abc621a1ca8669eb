#pragma once

#include <string_view>
#include <vector>

#include "platform/base/Strings.h"

struct KeyValue {
    std::string_view key;
    std::string_view value;
    int line;
};

// The lines "key = value" of a text, without blank lines and those that start with "#". A line with no "="
// is all key. The results point into `text`.
inline std::vector<KeyValue> ParseKeyValues(std::string_view text) {
    std::vector<KeyValue> entries;
    int number = 0;
    for (std::string_view line : Split(text, '\n')) {
        ++number;
        line = Trim(line);
        if (line.empty() || line.starts_with('#')) continue;
        const size_t equals = line.find('=');
        entries.push_back(
            {Trim(line.substr(0, equals)), equals == line.npos ? "" : Trim(line.substr(equals + 1)), number});
    }
    return entries;
}
