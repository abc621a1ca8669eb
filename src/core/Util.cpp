/*
 * Formats numbers and durations, reads numbers out of text, escapes XML, searches and switches
 * child objects, draws weighted indexes and tells the device's local time. The functions keep no
 * state between calls. Several pairs share a private helper: both weighted draws end in
 * IndexOfRoll, EnableChild and DisableChild in SetChildrenActive.
 */
#include "core/Util.h"

#include <algorithm>
#include <array>
#include <numeric>

#include <fmt/format.h>

#include "core/text/Numbers.h"
#include "platform/animation/Animator.h"
#include "platform/base/Random.h"
#include "platform/scene/Object.h"
#include "platform/services/Clock.h"
#include "platform/services/Device.h"

namespace {

constexpr int64_t MINUTE = 60;
constexpr int64_t HOUR = 60 * MINUTE;

struct Escape {
    std::string_view plain;
    std::string_view escaped;
};
constexpr std::array<Escape, 5> XML_ESCAPES = {
    {{"\n", "\\n"}, {"\"", "&quot;"}, {"'", "&apos;"}, {"<", "&lt;"}, {">", "&gt;"}}};

// Looks below a match as well, so nested objects of the same name are found too, the outer before
// the inner. The parent itself is not tested.
void CollectNamed(const Object& parent, std::string_view name, std::vector<Object*>& found) {
    for (Object* child : parent.Children()) {
        if (child->Name() == name) found.push_back(child);
        CollectNamed(*child, name, found);
    }
}

void SetChildrenActive(Object& parent, bool active) {
    // A copy, since a child that shows or hides may leave its parent.
    const std::vector<Object*> children(parent.Children().begin(), parent.Children().end());
    for (Object* child : children) child->SetActive(active);
}

// Walks the running total until it passes the roll. Weights 1, 3 and 6 with a roll of 4 give
// totals 1, 4 and 10, so index 2 is drawn. The comparison is strict, so a weight of zero adds
// nothing and is passed over. With no weights, or a roll that reaches the whole total, the answer
// is 0.
template <class Weight>
int IndexOfRoll(std::span<const Weight> weights, Weight roll) {
    Weight sum = 0;
    for (size_t index = 0; index < weights.size(); ++index) {
        sum += weights[index];
        if (sum > roll) return static_cast<int>(index);
    }
    return 0;
}

}  // namespace

std::string Util::IntToCommaString(int64_t number) {
    std::string text = std::to_string(number);
    const size_t firstDigit = number < 0 ? 1 : 0;
    // Works from the right, so an insertion does not shift the places still to come: 1234567 gets
    // a comma at 4, then at 1. The minus sign is not counted as a digit, which keeps -123456 from
    // becoming -,123,456.
    for (size_t end = text.size(); end > firstDigit + 3; end -= 3) text.insert(end - 3, 1, ',');
    return text;
}

std::string Util::TimeToStringMS(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}", seconds / MINUTE, seconds % MINUTE);
}

std::string Util::TimeToStringHMS(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    return fmt::format("{:02}:{}", seconds / HOUR, TimeToStringMS(seconds % HOUR));
}

std::string Util::SecTimeToStringHMS(float seconds) {
    const int whole = std::max(Saturate(seconds), 0);
    return fmt::format("{:02}h {:02}m {:02}s", whole / HOUR, whole % HOUR / MINUTE, whole % MINUTE);
}

int64_t Util::UpInt(int64_t number, int digits) {
    // Below one the limit would be a fraction, which no whole number comes down to.
    const auto limit = Saturate<int64_t>(std::pow(10.0, std::max(digits, 0)));
    int64_t scale = 1;
    // 12345 to two digits has a limit of 100 and goes 1235, 124, 13 while the scale reaches 1000,
    // which gives 13000.
    for (; number > limit; scale *= 10) number = number / 10 + 1;
    constexpr int64_t LARGEST = std::numeric_limits<int64_t>::max();
    // Dividing tests the product without making it, so a result beyond 64 bits becomes the largest
    // value.
    return number > LARGEST / scale ? LARGEST : number * scale;
}

int Util::ToInt(std::string_view text) {
    return ReadNumber<int>(text).value_or(0);
}

float Util::ToFloat(std::string_view text) {
    return ReadNumber<float>(text).value_or(0);
}

int Util::VersionToInt(std::string_view version) {
    int number = 0;
    for (const std::string_view part : Split(version, '.')) {
        // Each part takes two decimal places, so "1.2" is 102 and compares properly only with
        // other versions of two parts.
        number = SaturatingAdd(SaturatingMultiply(number, 100), ToInt(part));
    }
    return number;
}

std::string Util::FirstUpperString(std::string_view text) {
    // The empty case is split off because substr(1) throws on an empty text.
    return text.empty() ? "" : ToUpper(text.substr(0, 1)) + ToLower(text.substr(1));
}

std::string Util::EncodeXMLSting(std::string_view text) {
    std::string result(text);
    for (const Escape& escape : XML_ESCAPES) result = ReplaceAll(result, escape.plain, escape.escaped);
    return result;
}

std::string Util::DecodeXMLSting(std::string_view text) {
    std::string result(text);
    for (const Escape& escape : XML_ESCAPES) result = ReplaceAll(result, escape.escaped, escape.plain);
    return result;
}

bool Util::CheckEnglishNumber(std::string_view text) {
    constexpr size_t LONGEST = 100;
    const auto isPlain = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    };
    return !text.empty() && text.size() <= LONGEST && std::ranges::all_of(text, isPlain);
}

std::string Util::StringToHex(std::string_view text) {
    std::string hex;
    for (const char byte : text) hex += fmt::format("{:02X}", static_cast<uint8_t>(byte));
    return hex;
}

Object* Util::FindDepthChild(const Object* parent, std::string_view name) {
    return parent ? parent->Find(name) : nullptr;
}

std::vector<Object*> Util::FindDepthChildList(const Object* parent, std::string_view name) {
    std::vector<Object*> found;
    if (parent) CollectNamed(*parent, name, found);
    return found;
}

void Util::EnableChild(Object& parent) {
    SetChildrenActive(parent, true);
}

void Util::DisableChild(Object& parent) {
    SetChildrenActive(parent, false);
}

// Runs across frames, so the animator must outlive it, and the state's name is held by value. The
// first loop is needed because the state may not have begun yet; without it the callback would
// come at once. If the state is never entered, it never comes.
Sequence Util::AnimationCheckProcess(const Animator* animator, std::string state,
                                     std::function<void()> callback) {
    while (!animator->IsInState(state)) co_yield NextFrame{};
    while (animator->IsInState(state)) co_yield NextFrame{};
    if (callback) callback();
}

int Util::RandomCalculator(std::span<const float> weights) {
    return IndexOfRoll(weights, Random::Float(0, std::accumulate(weights.begin(), weights.end(), 0.0f)));
}

int Util::RandomCalculator(std::span<const int> weights) {
    return IndexOfRoll(weights, Random::Int(0, std::accumulate(weights.begin(), weights.end(), 0)));
}

int64_t Util::GetSystemTime() {
    return GetSystemTimeMS() / 1000;
}

int64_t Util::GetSystemTimeMS() {
    constexpr std::chrono::sys_days FIRST_DAY = std::chrono::year(1) / 1 / 1;
    const Clock& clock = Clock::Get();
    // The first day lies before 1970, so subtracting it moves the start of the count back to year
    // 1. The UTC offset turns the clock's time into local time.
    return (clock.Now() + clock.UtcOffset() - FIRST_DAY).count();
}

std::string Util::GetCountryCode() {
    return Device::Facts().platform == DevicePlatform::EDITOR ? "ko" : Device::Facts().country;
}

void Util::ReviewPopup() {
    Device::Get().OpenUrl("market://details?id=" + Device::Facts().identifier);
}
