#pragma once

#include <string_view>

// A few named numbers that belong to the device rather than to an account. Each change is written at once.
class Preferences {
public:
    static int GetInt(std::string_view name, int fallback = 0);
    static void SetInt(std::string_view name, int value);
};
