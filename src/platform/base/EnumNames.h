#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/base/Strings.h"

// Names and members of any `enum class` whose values lie in 0 to 63, read from the compiler. Tables, saves,
// templates and resource paths all spell enumerators by name, and this way no list of names is kept by hand.

template <class E>
concept Enumeration = std::is_enum_v<E>;

namespace enum_names {

// The compiler prints a member as "Type::NAME" and any other value as "(Type)7".
template <auto VALUE>
constexpr auto NameOf() {
    std::string_view signature = __PRETTY_FUNCTION__;
    signature.remove_suffix(1);
    const std::string_view name = signature.substr(signature.find_last_of(":) ") + 1);
    return name[0] >= '0' && name[0] <= '9' ? std::string_view() : name;
}

template <class E>
inline constexpr auto NAMES = []<int... I>(std::integer_sequence<int, I...>) {
    return std::array{NameOf<static_cast<E>(I)>()...};
}
(std::make_integer_sequence<int, 64>());

template <class E>
inline constexpr auto VALUES = [] {
    constexpr size_t COUNT = [] {
        size_t count = 0;
        for (const std::string_view name : NAMES<E>) count += name.empty() ? 0 : 1;
        return count;
    }();
    std::array<E, COUNT> values{};
    for (size_t value = 0, next = 0; next < COUNT; ++value) {
        if (!NAMES<E>[value].empty()) values[next++] = static_cast<E>(value);
    }
    return values;
}();

}  // namespace enum_names

template <Enumeration E>
constexpr int Index(E value) {
    return static_cast<int>(value);
}

// Every member, in ascending order.
template <Enumeration E>
constexpr const auto& EnumValues() {
    return enum_names::VALUES<E>;
}

// The name as declared; empty for a value that is no member.
template <Enumeration E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<size_t>(value);
    return index < enum_names::NAMES<E>.size() ? enum_names::NAMES<E>[index] : std::string_view();
}

template <Enumeration E>
std::string LowerEnumName(E value) {
    return ToLower(EnumName(value));
}

// The member of that name, in any case.
template <Enumeration E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::string wanted = ToUpper(name);
    for (const E value : EnumValues<E>()) {
        if (ToUpper(EnumName(value)) == wanted) return value;
    }
    return std::nullopt;
}

// The member of that number; the check for numbers that come from a file.
template <Enumeration E>
constexpr std::optional<E> EnumFromNumber(long long number) {
    for (const E value : EnumValues<E>()) {
        if (Index(value) == number) return value;
    }
    return std::nullopt;
}

// An array with a place for every number from 0 to the enumeration's last member, indexed by member.
template <Enumeration E, class T>
struct EnumArray {
    std::array<T, Index(EnumValues<E>().back()) + 1> items{};

    constexpr T& operator[](E key) { return items[static_cast<size_t>(key)]; }
    constexpr const T& operator[](E key) const { return items[static_cast<size_t>(key)]; }
    constexpr auto begin() { return items.begin(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto end() const { return items.end(); }
    constexpr size_t size() const { return items.size(); }
    constexpr void fill(const T& value) { items.fill(value); }
    bool operator==(const EnumArray&) const = default;
};
