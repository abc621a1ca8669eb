/*
 * Merges the text files of the languages into one XML table with an element for each id and an
 * attribute for each language. Parse turns a file into a map that remembers line numbers, and
 * CheckTranslation uses these to point at mistakes. All checks come before the first element is
 * made, so the writing loop can rely on complete languages.
 */
#include "bake/data/StringTable.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "core/text/Languages.h"
#include "platform/base/Strings.h"

namespace bake {
namespace {

constexpr std::string_view ENGLISH = "en";

struct Entry {
    std::string text;
    int line = 0;
};
using Texts = std::map<std::string, Entry, std::less<>>;

[[noreturn]] void Fail(std::string_view code, int line, std::string_view problem) {
    throw std::runtime_error(fmt::format("strings/{}.txt:{}: {}", code, line, problem));
}

Texts Parse(std::string_view code, std::string_view source) {
    Texts texts;
    int number = 0;
    for (std::string_view line : Split(source, '\n')) {
        ++number;
        line = Trim(line);
        if (line.empty() || line.starts_with('#')) continue;

        // The first '=' splits the line, so a text may contain more of them: "sum = a=b" has the
        // id "sum" and the text "a=b".
        const size_t equals = line.find('=');
        const std::string_view id = Trim(line.substr(0, equals));
        if (equals == line.npos || SplitWords(id).size() != 1) Fail(code, number, "expected \"id = text\"");
        const auto [entry, isNew] =
            texts.emplace(id, Entry{std::string(Trim(line.substr(equals + 1))), number});
        // A failed emplace leaves the first entry in place, so `entry` still knows the line of the
        // earlier one.
        if (!isNew) Fail(code, number, fmt::format("\"{}\" is on line {} already", id, entry->second.line));
    }
    return texts;
}

void CheckTranslation(std::string_view code, const Texts& translated, const Texts& english) {
    for (const auto& [id, entry] : translated) {
        const auto original = english.find(id);
        if (original == english.end()) Fail(code, entry.line, fmt::format("English has no \"{}\"", id));
        // Only the presence of a placeholder counts; a translation may move or repeat it.
        for (const std::string_view mark : {"[a]", "[b]", "[c]"}) {
            if (Contains(entry.text, mark) == Contains(original->second.text, mark)) continue;
            Fail(code, entry.line, fmt::format("\"{}\" and its English differ in {}", id, mark));
        }
    }
    // A missing id has no line in the translation, so the error points at the English line that
    // needs translating.
    for (const auto& [id, entry] : english) {
        if (!translated.contains(id)) Fail(ENGLISH, entry.line, fmt::format("{}.txt lacks \"{}\"", code, id));
    }
}

}  // namespace

std::string MakeStringTable(const StringSources& sources) {
    std::map<std::string_view, Texts> languages;
    for (const auto& [code, source] : sources) {
        if (std::ranges::count(LANGUAGES, code, &Language::_code) == 0) Fail(code, 1, "no such language");
        languages[code] = Parse(code, source);
    }
    // The reference stays valid while the lookups below add languages, since a std::map doesn't
    // move its elements. A language without a source gets an empty map here and fails the check as
    // soon as English has a text.
    const Texts& english = languages[ENGLISH];
    for (const Language& language : LANGUAGES)
        CheckTranslation(language._code, languages[language._code], english);

    pugi::xml_document document;
    pugi::xml_node root = document.append_child("strings");
    for (const auto& [id, original] : english) {
        pugi::xml_node element = root.append_child("string");
        element.append_attribute("id") = id.c_str();
        for (const Language& language : LANGUAGES) {
            const Entry& entry = languages[language._code].at(id);
            element.append_attribute(std::string(language._code).c_str()) = entry.text.c_str();
        }
    }
    std::ostringstream table;
    document.save(table, "  ");
    return table.str();
}

}  // namespace bake
