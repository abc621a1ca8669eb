#include <fmt/format.h>
#include <pugixml.hpp>

#include "bake/Steps.h"
#include "bake/data/StringTable.h"
#include "core/files/GameSecurity.h"
#include "core/text/Unicode.h"
#include "platform/base/Strings.h"

namespace bake {
namespace {

// One key for good, so that the same sources always bake to the same bytes.
constexpr GameSecurity::Key TABLE_KEY = {0x9C, 0x31, 0xE4, 0x58, 0x0D, 0xB7, 0x72, 0xCA};

std::string ScrambleTable(const Source& table) {
    const std::string xml = table.Read();
    if (const auto parsed = pugi::xml_document().load_string(xml.c_str()); !parsed) {
        const size_t line = Split(std::string_view(xml).substr(0, parsed.offset), '\n').size();
        throw std::runtime_error(fmt::format("{}:{}: {}", table.file.string(), line, parsed.description()));
    }
    return GameSecurity::Encoder().Converter(xml, TABLE_KEY);
}

// The game takes every word of the list for a bad one, so the comments must go.
std::string MakeWordList(const Source& list) {
    const std::string source = list.Read();
    std::string words;
    for (const std::string_view line : Split(source, '\n')) {
        if (!line.starts_with('#')) words += LowerCaseLetters(line) + '\n';
    }
    return words;
}

}  // namespace

void BakeGameData(Oven& oven) {
    for (const Source& table : oven.Sources("tables", ".xml", "EncryData/")) {
        oven.Bake(table.resource + ".txt", {table}, [&] { return ScrambleTable(table); });
    }
    for (const Source& list : oven.Sources("names", ".txt", "Data/")) {
        oven.Bake(list.resource + ".txt", {list}, [&] { return MakeWordList(list); });
    }

    const std::vector<Source> languages = oven.Sources("strings", ".txt", "");
    oven.Bake("Data/string.txt", languages, [&] {
        StringSources sources;
        for (const Source& language : languages) sources[language.resource] = language.Read();
        return MakeStringTable(sources);
    });
}

}  // namespace bake
