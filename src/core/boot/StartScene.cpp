/*
 * Prepares the game's shared services, then leads to the login. OnCreate sets up the globals and
 * the sound; Start either begins the login at once or asks for the terms first; Update turns the
 * back key into a step back or an offer to quit.
 */
#include "core/boot/StartScene.h"

#include "core/CoreHooks.h"
#include "core/OptionManager.h"
#include "core/boot/ProjectGlobal.h"
#include "core/popups/OkCancelUI.h"
#include "core/popups/PopupManager.h"
#include "core/sound/SoundManager.h"
#include "core/text/StringManager.h"
#include "platform/Engine.h"
#include "platform/scene/Input.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"

REGISTER_COMPONENT(StartScene);

void StartScene::Bind(Binder& bind) {
    BIND_FIELD(_startUI);
    BIND_FIELD(_versionTxt);
}

void StartScene::OnCreate() {
    ProjectGlobal::Initialize();
    SoundManager::Initialize();
    CoreHooks::Get().EmptyBattlefield();
    _versionTxt->SetText(StringManager::Format("version_title", Device::Facts().version));
}

void StartScene::Start() {
    CoreHooks::Get().LogEvent("AppRunSuccess");
    if (StringManager::GetLanguage() != SystemLanguage::KOREAN || OptionManager::GetAcceted())
        return CoreHooks::Get().BeginLogin(*_startUI);

    CoreHooks::Get().AskForTerms([startUI = Handle<Object>(_startUI)] {
        OptionManager::SetAccepted(true);
        OptionManager::Save();
        // The answer comes later, so the handle is checked in case the object is gone by then.
        if (startUI) CoreHooks::Get().BeginLogin(*startUI.Get());
    });
}

void StartScene::Update() {
    if (!Input::WasKeyPressed(Key::BACK)) return;
    // The first call that returns true uses up the key press.
    if (CoreHooks::Get().CloseMoreGames() || PopupManager::Back()) return;

    PopupManager::Popup<OkCancelUI>("UI/ExitUI")->Initialize("exit_popup", [](bool ok) {
        if (ok) Engine::Quit();
    });
}
