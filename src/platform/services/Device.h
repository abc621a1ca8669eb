#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Service.h"
#include "platform/math/Rect.h"

enum class DevicePlatform { DESKTOP, ANDROID, IOS, EDITOR };

// The numbers are stored in the settings file. Hindi has none of its own and goes by `UNKNOWN`.
enum class SystemLanguage {
    CHINESE = 6,
    ENGLISH = 10,
    FRENCH = 14,
    GERMAN = 15,
    INDONESIAN = 20,
    ITALIAN = 21,
    JAPANESE = 22,
    KOREAN = 23,
    PORTUGUESE = 28,
    RUSSIAN = 30,
    SPANISH = 34,
    THAI = 36,
    TURKISH = 37,
    VIETNAMESE = 39,
    CHINESE_SIMPLIFIED = 40,
    CHINESE_TRADITIONAL = 41,
    UNKNOWN = 42,
};

struct DeviceFacts {
    DevicePlatform platform = DevicePlatform::DESKTOP;
    SystemLanguage language = SystemLanguage::ENGLISH;
    std::string country = "us";  // Lower case; empty when the device does not know.
    bool online = true;
    std::string version = PALISADE_VERSION;
    std::string identifier = "games.palisade.palisade";

    // Both lie directly in the player's folder.
    std::string dataFolder;
    std::string persistentDataFolder;

    // The size that is drawn, in pixels.
    int screenWidth = 720;
    int screenHeight = 1280;
    std::optional<Rect> safeArea;  // None: the whole screen.
    float dpi = 96;

    void SetHome(const std::string& folder) {
        dataFolder = folder + "/data";
        persistentDataFolder = folder + "/persistent";
    }
    bool IsHandheld() const { return platform == DevicePlatform::ANDROID || platform == DevicePlatform::IOS; }
    Vec2 ScreenSize() const { return {static_cast<float>(screenWidth), static_cast<float>(screenHeight)}; }
    Rect SafeArea() const { return safeArea.value_or(Rect{0, 0, ScreenSize().x, ScreenSize().y}); }
};

// The machine that the game runs on: what it is, and the few things that the game asks of it.
class Device : public Service<Device> {
public:
    static const DeviceFacts& Facts() { return Get()._facts; }

    virtual void SetResolution(int width, int height) = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void SetMultiTouch(bool enabled) = 0;
    virtual void KeepScreenAwake() = 0;

    // Turns typing on for a field at `area`, where an input method puts its candidates; or off.
    virtual void StartTextInput(Rect area) = 0;
    virtual void StopTextInput() = 0;

    // Both return false when nothing could be opened.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual bool OpenUrlIn(const std::string& application, const std::string& url) = 0;
    virtual std::vector<std::string> InstalledApplications() = 0;

protected:
    explicit Device(DeviceFacts facts) : _facts(std::move(facts)) {}

    DeviceFacts _facts;
};
