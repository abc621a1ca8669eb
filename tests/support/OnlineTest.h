#pragma once

#include "drive/TemporaryFolder.h"
#include "support/EngineTest.h"
#include "support/ScriptedServices.h"

// The booted managers with the desktop's online services, and a backend that the test can interfere with.
class OnlineTest : public EngineTest {
protected:
    OnlineTest();

    // Makes the device a phone with scripted services. Call it before the first frame.
    void BecomePhone();

    // Whether the top popup shows the text of this id.
    static bool Shows(std::string_view textId);
    // Taps the button that calls this handler, "StartUI::Guest", and lets a message box fade out.
    void Tap(std::string_view handler, size_t index = 0);
    void PressBack();

    drive::TemporaryFolder _folder;
    ScriptedBackend* _backend = nullptr;
    ScriptedAdverts* _adverts = nullptr;
    ScriptedGameServices* _gameServices = nullptr;
    ScriptedSocialLogin* _socialLogin = nullptr;
};
