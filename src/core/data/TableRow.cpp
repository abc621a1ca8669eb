/*
 * Reads one XML element's attributes as typed values: the number readers all go through Parse,
 * which takes its string from Text and turns unreadable input into a DataError built by Malformed.
 */
#include "core/data/TableRow.h"

#include <fmt/format.h>

#include "core/text/Numbers.h"

std::string TableRow::Text(const std::string& attribute) const {
    return _element.attribute(attribute.c_str()).value();
}

template <class Number>
Number TableRow::Parse(const std::string& attribute) const {
    const std::string text = Text(attribute);
    // Covers both a missing attribute and one written as "", so neither of them throws.
    if (text.empty()) return 0;
    if (const auto number = ReadNumber<Number>(text)) return *number;
    throw Malformed(attribute, std::is_integral_v<Number> ? "a whole number" : "a number");
}

int TableRow::Int(const std::string& attribute) const {
    return Parse<int>(attribute);
}

int64_t TableRow::Long(const std::string& attribute) const {
    return Parse<int64_t>(attribute);
}

float TableRow::Float(const std::string& attribute) const {
    return Parse<float>(attribute);
}

std::vector<TableRow> TableRow::Children() const {
    std::vector<TableRow> rows;
    for (const pugi::xml_node child : _element.children()) {
        // pugixml also lists comments and the text between tags as children; those are no rows.
        if (child.type() == pugi::node_element) rows.emplace_back(child);
    }
    return rows;
}

DataError TableRow::Malformed(const std::string& attribute, std::string_view expected) const {
    return DataError(fmt::format("{}=\"{}\" is not {}", attribute, Text(attribute), expected));
}
