#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

// A section's layout is one function, a template over the two classes below, so that the keys and their
// order are written down once for both directions. A list of records is stored as parallel arrays: Rows
// names the one that gives the list its length, Column each of the others.
//
// Reading never fails half way. What is missing or of the wrong type reads as 0, false or empty, and a
// number too large for its field saturates. Whether a value makes sense is the section's own business.

template <class T>
concept StoredAsArray = std::ranges::range<T> && !std::is_convertible_v<T, std::string_view>;

class SectionWriter {
public:
    using Json = nlohmann::ordered_json;

    void Field(const std::string& key, const auto& value) { _object[key] = Encode(value); }

    void Column(const std::string& key, auto& records, auto field) {
        Json& column = _object[key] = Json::array();
        for (auto& record : records) column.push_back(Encode(std::invoke(field, record)));
    }

    void Rows(const std::string& key, auto& records, auto field) { Column(key, records, field); }

    // An array of objects: `layout` lays out one record.
    void Objects(const std::string& key, auto& records, auto layout) {
        Json& objects = _object[key] = Json::array();
        for (auto& record : records) {
            SectionWriter writer;
            layout(writer, record);
            objects.push_back(std::move(writer._object));
        }
    }

    std::string Text() const;

private:
    template <class T>
    static Json Encode(const T& value) {
        if constexpr (StoredAsArray<T>) {
            Json array = Json::array();
            for (const auto& element : value) array.push_back(Encode(element));
            return array;
        } else {
            return value;
        }
    }

    Json _object = Json::object();
};

class SectionReader {
public:
    using Json = nlohmann::json;

    explicit SectionReader(std::string_view text);

    // False when the text is not a JSON object.
    explicit operator bool() const { return _object.is_object(); }
    bool Has(const std::string& key) const { return _object.contains(key); }

    void Field(const std::string& key, auto& value) const { Decode(At(key), value); }

    void Column(const std::string& key, auto& records, auto field) const {
        const Json& column = At(key);
        size_t index = 0;
        for (auto& record : records) {
            auto&& value = std::invoke(field, record);
            Decode(At(column, index++), value);
        }
    }

    void Rows(const std::string& key, auto& records, auto field) const {
        records.assign(Length(At(key)), {});
        Column(key, records, field);
    }

    void Objects(const std::string& key, auto& records, auto layout) {
        records.clear();
        if (!At(key).is_array()) return;
        for (Json& object : _object[key]) {
            if (!object.is_object()) continue;
            SectionReader reader;
            reader._object = std::move(object);
            layout(reader, records.emplace_back());
        }
    }

private:
    SectionReader() = default;

    const Json& At(const std::string& key) const;
    static const Json& At(const Json& array, size_t index);
    static size_t Length(const Json& array);

    static void Decode(const Json& json, bool& value);
    static void Decode(const Json& json, int& value);
    static void Decode(const Json& json, float& value);
    static void Decode(const Json& json, std::string& value);
    // Every 64-bit field is a time, and is kept within the calendar so that differences cannot overflow.
    static void Decode(const Json& json, int64_t& value);

    // The number is taken as it is, so the result may be no member.
    template <class Enum>
    requires std::is_enum_v<Enum>
    static void Decode(const Json& json, Enum& value) {
        int number = 0;
        Decode(json, number);
        value = static_cast<Enum>(number);
    }

    static void Decode(const Json& json, StoredAsArray auto& elements) {
        size_t index = 0;
        for (auto& element : elements) Decode(At(json, index++), element);
    }

    Json _object;
};

// Replaces a stored value that cannot be right.
template <class T>
void KeepWithin(T& value, std::type_identity_t<T> least, std::type_identity_t<T> most,
                std::type_identity_t<T> otherwise) {
    if (value < least || value > most) value = otherwise;
}

inline void KeepAtLeast(int& value, int least) {
    if (value < least) value = least;
}

// No player comes near the highest. Beyond it prices overflow, and a refund is added up for minutes.
inline void KeepLevel(int& level, int lowest) {
    constexpr int HIGHEST = 1'000'000;
    level = std::clamp(level, lowest, HIGHEST);
}
