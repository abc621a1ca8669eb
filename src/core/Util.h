#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/EnumNames.h"
#include "platform/math/Color.h"
#include "platform/scene/Sequence.h"

class Animator;
class Object;

// Small helpers that every layer of the game leans on: the texts of numbers and times, local files,
// searches of an object's children, weighted rolls and a few facts about the device.
class Util {
public:
    static constexpr int64_t DAY_SECONDS = 86400;

    // Numbers and times. A negative duration reads as 0.
    static std::string IntToCommaString(int64_t number);   // 1,234,567
    static std::string TimeToStringMS(int64_t seconds);    // 62:05
    static std::string TimeToStringHMS(int64_t seconds);   // 25:01:01
    static std::string SecTimeToStringHMS(float seconds);  // 01h 02m 05s
    // Rounds up to that many leading digits: 12345 to two is 13000.
    static int64_t UpInt(int64_t number, int digits);

    // Texts. What is not a number reads as 0.
    static int ToInt(std::string_view text);
    static float ToFloat(std::string_view text);
    static int VersionToInt(std::string_view version);  // "1.2.3" is 10203
    static std::string FirstUpperString(std::string_view text);
    static std::string EncodeXMLSting(std::string_view text);
    static std::string DecodeXMLSting(std::string_view text);
    static bool CheckEnglishNumber(std::string_view text);
    static std::string StringToHex(std::string_view text);

    // Local files, by name. A write replaces the file whole, or leaves it as it was and gives false.
    static bool WriteStringToFile(std::string_view text, std::string_view fileName);
    // Nothing when the file is missing or empty. A damaged file gives what is left of its text, or "".
    static std::optional<std::string> ReadStringFromFile(std::string_view fileName);
    // The same for a line that is a container already.
    static bool WriteEncryToFile(std::string_view line, std::string_view fileName);
    static std::optional<std::string> ReadEncryFromFile(std::string_view fileName);
    static std::string PathForDocumentsFile(std::string_view fileName);

    // Objects. The searches go depth first and take a null parent.
    static Object* FindDepthChild(const Object* parent, std::string_view name);
    static std::vector<Object*> FindDepthChildList(const Object* parent, std::string_view name);
    static void EnableChild(Object& parent);
    static void DisableChild(Object& parent);
    // Waits until the animator has entered the state and left it again, then calls back.
    static Sequence AnimationCheckProcess(const Animator* animator, std::string state,
                                          std::function<void()> callback);

    // An index drawn by weight; 0 when the weights choose none.
    static int RandomCalculator(std::span<const float> weights);
    static int RandomCalculator(std::span<const int> weights);

    // The device. Its local time counts from 0001-01-01; the rules of the game use the server's instead.
    static int64_t GetSystemTime();
    static int64_t GetSystemTimeMS();
    static std::string GetCountryCode();
    static void ReviewPopup();

    static Color GetColorForByte(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        return Color::FromBytes(r, g, b, a);
    }

    template <class Enum>
    static constexpr auto EnumValues() {
        return ::EnumValues<Enum>();
    }
};
