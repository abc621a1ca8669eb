/*
 * Keeps the player's settings in static fields and carries them to and from one XML element in a
 * local file. Initialize puts the device's language in place before Load, so that a start without
 * a file still has one. The setters for music and frame rate also pass the change on, while the
 * others only store a value.
 */
#include "core/OptionManager.h"

#include <pugixml.hpp>

#include "core/Util.h"
#include "core/data/TableRow.h"
#include "core/sound/SoundManager.h"
#include "core/text/StringManager.h"
#include "platform/base/Log.h"

namespace {

constexpr std::string_view FILE_NAME = "oopt.dat";
constexpr int FULL_FRAME_RATE = 60;
constexpr int SAVING_FRAME_RATE = 30;

}  // namespace

void OptionManager::Initialize() {
    _lang = Device::Facts().language;
    Load();
}

void OptionManager::Load() {
    const std::string text = Util::ReadStringFromFile(FILE_NAME).value_or("");
    if (text.empty()) return;

    try {
        pugi::xml_document document;
        if (!document.load_string(text.c_str()) || !document.child("option")) throw DataError("not settings");
        const TableRow option(document.child("option"));
        // The numbers come first: they can fail, and a damaged file must change nothing.
        const float powerSave = option.Float("power_save");
        const int language = option.Int("lang");
        if (powerSave < 0) throw DataError("the time before power saving is negative");

        _powerSaveTime = powerSave;
        // A number that names no language gives English instead of failing the load.
        _lang = EnumFromNumber<SystemLanguage>(language).value_or(SystemLanguage::ENGLISH);
        _enableBGM = option.Bool("bgm");
        _enableAttack = option.Bool("attack");
        _enableEffect = option.Bool("effect");
        _enableVibration = option.Bool("vibration");
        _accepted = option.Bool("accept");
        // Goes through the setter, since the device must hear of the frame rate too; a plain
        // assignment would leave it unchanged.
        EnableGraphic(option.Bool("graphic"));
    } catch (const DataError& error) {
        Log::Warning("{} is damaged: {}", FILE_NAME, error.what());
    }
}

bool OptionManager::Save() {
    // The language is taken from StringManager and not from _lang, so a change made while playing
    // is what the next start reads back.
    return Util::WriteStringToFile(
        fmt::format(R"(<option bgm="{}" attack="{}" effect="{}" graphic="{}" vibration="{}" accept="{}" )"
                    R"(power_save="{}" lang="{}" />)",
                    _enableBGM, _enableAttack, _enableEffect, _enableGraphic, _enableVibration, _accepted,
                    _powerSaveTime, Index(StringManager::GetLanguage())),
        FILE_NAME);
}

void OptionManager::EnableBGM(bool enable) {
    _enableBGM = enable;
    if (enable) {
        SoundManager::ResumeBGM();
    } else {
        SoundManager::StopBGM();
    }
}

void OptionManager::EnableGraphic(bool enable) {
    _enableGraphic = enable;
    Device::Get().SetTargetFrameRate(enable ? SAVING_FRAME_RATE : FULL_FRAME_RATE);
}
