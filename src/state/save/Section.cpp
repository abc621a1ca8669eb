/*
 * Holds the parsing, lookup and number conversion beneath the templates of SectionWriter and
 * SectionReader. Both At overloads answer a failed lookup with a shared null, which each Decode
 * here turns into 0, false or empty.
 */
#include "state/save/Section.h"

#include <algorithm>
#include <limits>

namespace {

constexpr double END_OF_CALENDAR = 315'537'897'599;  // 9999-12-31 23:59:59

// Static, because At returns a reference that must outlive the call.
const nlohmann::json& Nothing() {
    static const nlohmann::json nothing;
    return nothing;
}

// A double holds every value that the save can hold exactly, so one conversion serves all kinds of number.
template <class T>
T Number(const nlohmann::json& json, double least = std::numeric_limits<T>::lowest(),
         double most = std::numeric_limits<T>::max()) {
    // Clamped before the cast, since casting a double that does not fit is undefined: 3e10 read as
    // int gives 2147483647. Fractions are cut for integers, so 2.9 gives 2.
    return json.is_number() ? static_cast<T>(std::clamp(json.get<double>(), least, most)) : T{};
}

}  // namespace

std::string SectionWriter::Text() const {
    // A stray byte in one text must not cost the whole save.
    return _object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Bad text yields a discarded value instead of an exception. It is not an object, so operator bool
// is false.
SectionReader::SectionReader(std::string_view text)
    : _object(Json::parse(text, nullptr, /*allow_exceptions=*/false)) {}

const SectionReader::Json& SectionReader::At(const std::string& key) const {
    const auto found = _object.find(key);
    return found == _object.end() ? Nothing() : *found;
}

const SectionReader::Json& SectionReader::At(const Json& array, size_t index) {
    return index < Length(array) ? array[index] : Nothing();
}

size_t SectionReader::Length(const Json& array) {
    return array.is_array() ? array.size() : 0;
}

void SectionReader::Decode(const Json& json, bool& value) {
    value = json.is_boolean() && json.get<bool>();
}

void SectionReader::Decode(const Json& json, int& value) {
    value = Number<int>(json);
}

void SectionReader::Decode(const Json& json, float& value) {
    value = Number<float>(json);
}

void SectionReader::Decode(const Json& json, std::string& value) {
    value = json.is_string() ? json.get<std::string>() : std::string();
}

void SectionReader::Decode(const Json& json, int64_t& value) {
    value = Number<int64_t>(json, 0, END_OF_CALENDAR);
}
