#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace bake {

// The content of each file of assets/strings, by language code.
using StringSources = std::map<std::string, std::string, std::less<>>;

// Joins the languages into the XML that the game reads. A text that a language lacks is taken from English.
// Throws, naming file and line, at a line that is not "id = text", a repeated id, and a translation whose
// id English lacks or whose placeholders are not those of the English.
std::string MakeStringTable(const StringSources& sources);

}  // namespace bake
