#pragma once

#include "platform/services/Device.h"

// The player's settings. They live in memory and reach the file "oopt.dat" only through Save.
class OptionManager {
public:
    // Starts from the device's language, then loads the file.
    static void Initialize();
    // A missing or damaged file changes nothing.
    static void Load();
    // False when the file could not be written; the old one is then kept.
    static bool Save();

    static void EnableBGM(bool enable);
    // Off: normal heroes hold their fire.
    static void EnableAttack(bool enable) { _enableAttack = enable; }
    static void EnableEffect(bool enable) { _enableEffect = enable; }
    // On: half the frame rate.
    static void EnableGraphic(bool enable);
    static void EnableVibration(bool enable) { _enableVibration = enable; }
    // Seconds without a touch before the power-saving screen; 0 for never.
    static void EnablePowerSave(float seconds) { _powerSaveTime = seconds; }
    static void SetAccepted(bool accepted) { _accepted = accepted; }

    static bool GetEnableBGM() { return _enableBGM; }
    static bool GetEnableAttack() { return _enableAttack; }
    static bool GetEnableEffect() { return _enableEffect; }
    static bool GetEnableGraphic() { return _enableGraphic; }
    static bool GetEnableVibration() { return _enableVibration; }
    static float GetPowerSave() { return _powerSaveTime; }
    static bool GetAcceted() { return _accepted; }
    // The language to start in. The one on display is StringManager's.
    static SystemLanguage GetLanguage() { return _lang; }

private:
    static inline bool _enableBGM = true;
    static inline bool _enableAttack = true;
    static inline bool _enableEffect = true;
    static inline bool _enableGraphic = false;
    static inline bool _enableVibration = true;
    static inline bool _accepted = false;
    static inline float _powerSaveTime = 300;
    static inline SystemLanguage _lang = SystemLanguage::ENGLISH;
};
