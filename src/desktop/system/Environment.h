#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/services/Device.h"

// What the desktop tells a program about its user, and does for it.
namespace desktop {

// Empty when the variable is not set.
std::string_view EnvironmentVariable(const char* name);

struct Locale {
    // Of a name such as "pt_BR.UTF-8", or a tag such as "zh-Hant" or "pt-BR".
    static Locale Parse(std::string_view name);
    static Locale OfUser();

    std::optional<SystemLanguage> language;  // None for a language that the game does not speak.
    std::string country;
};

// "palisade" in the user's data folder. Throws when the environment names no such folder.
std::string DefaultPlayerFolder();

// The baked resources, beside the program or where it was installed. Throws when they are in neither place.
std::string FindResourceFolder();

// Hands a web or mail address to the user's browser. Other kinds are refused: some addresses come from the
// network, and the opener would just as gladly run a file.
bool OpenInBrowser(const std::string& url);

}  // namespace desktop
