#include "screens/main/start/Restart.h"

#include "battle/stage/PlayScene.h"
#include "core/popups/PopupManager.h"
#include "core/sound/SoundManager.h"
#include "platform/scene/Scenes.h"
#include "state/UserManager.h"

void ForgetPlayer() {
    // First of all, or the emptied field would count as a cleared stage and be saved.
    PlayScene::SetExit(true);
    PlayScene::ReleaseSceneAll();
    UserManager::Clear();
}

void RestartGame() {
    ForgetPlayer();
    PopupManager::ResetAll();
    SoundManager::StopBGM();
    Scenes::Load("StartScene");
}
