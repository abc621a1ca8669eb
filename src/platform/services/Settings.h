#pragma once

#include <string>
#include <string_view>

// Addresses and ids that differ from one installation to the next. The resource "settings.ini" lists them
// all with their defaults; a file of that name in the player's folder may change some.
class Settings {
public:
    // Reads the player's file when it exists. A line that sets no known setting is logged and skipped.
    static void Load(const std::string& file);

    // A name that the defaults do not list is a mistake in the program, and throws.
    static const std::string& Get(std::string_view name);
    static void Set(std::string_view name, std::string value);
};
