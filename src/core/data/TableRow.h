#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/base/EnumNames.h"

// Something in a table that cannot be read as what it should be.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One element of a table, read by attribute name. What is missing reads as "", 0 or false; a number
// that is none, or a name that its enumeration lacks, throws a DataError.
class TableRow {
public:
    explicit TableRow(pugi::xml_node element) : _element(element) {}

    std::string Text(const std::string& attribute) const;
    int Int(const std::string& attribute) const;
    int64_t Long(const std::string& attribute) const;
    float Float(const std::string& attribute) const;
    bool Bool(const std::string& attribute) const { return Text(attribute) == "true"; }

    template <class E>
    E Enum(const std::string& attribute) const {
        if (const auto member = ParseEnum<E>(Text(attribute))) return *member;
        throw Malformed(attribute, "a known name");
    }

    // The same, for an attribute that may be left out.
    template <class E>
    E Enum(const std::string& attribute, E absent) const {
        return Text(attribute).empty() ? absent : Enum<E>(attribute);
    }

    std::vector<TableRow> Children() const;

private:
    template <class Number>
    Number Parse(const std::string& attribute) const;
    DataError Malformed(const std::string& attribute, std::string_view expected) const;

    pugi::xml_node _element;
};
