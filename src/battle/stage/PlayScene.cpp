/*
 * Runs the battle scene. Start builds the map, barrier and screens and starts the stage; Update
 * then answers the back key, makes the periodic checks and spawns waves for as long as the field
 * stands. Static accessors and redraw calls reach the live scene through _instance, and without it
 * they return null or do nothing. The dash, the return and the camera kick run as sequences, so
 * whatever tears the field down has to stop those first and tidy up after them.
 */
#include "battle/stage/PlayScene.h"

#include "battle/BattleHooks.h"
#include "battle/ObjectManager.h"
#include "battle/PlayManager.h"
#include "battle/defence/BarrierControl.h"
#include "battle/units/Hero.h"
#include "core/OptionManager.h"
#include "core/boot/ProjectGlobal.h"
#include "core/popups/OkCancelUI.h"
#include "core/popups/PopupManager.h"
#include "core/resources/ResourceManager.h"
#include "core/sound/SoundManager.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"
#include "promo/UIMoregames.h"
#include "state/UserManager.h"
#include "state/server/ServerManager.h"

REGISTER_COMPONENT(PlayScene);

namespace {

constexpr float MUSIC_VOLUME = 0.5f;
// A shorter absence is not worth a screen of its own.
constexpr int64_t SHORTEST_OFFLINE_SECONDS = 600;
// Any value above the day test's period makes it run on the first frame.
constexpr float OVERDUE = 100;

constexpr float POINTER_PACE = 1.5f;
constexpr float POINTER_ARRIVED = 0.1f;

// A merge kicks the camera's field of view this far in, and it comes back at the same pace.
constexpr float KICK_DEGREES = 0.5f;
constexpr float KICK_DEGREES_A_SECOND = 40;

void NoteDisconnection() {
    UserManager::SetDisconnectTime(ServerManager::GetNetworkTime(false));
}

void QuitIfConfirmed(bool confirmed) {
    if (!confirmed) return;
    NoteDisconnection();
    const auto quit = [] {
        // Set before quitting, because OnQuit would otherwise note the time and save once more.
        PlayScene::SetExit(true);
        Engine::Quit();
    };
    // A backend that turns the copy down has told the player why, and must not keep them in: the local
    // file keeps what the backend would not.
    const auto saveHereAndQuit = [quit] {
        UserManager::Save();
        quit();
    };
    UserManager::SaveServer(quit, saveHereAndQuit);
}

// Removes at most one offer a call; as Update calls it every second, a second expired one goes a
// second later. The offer is passed as a copy because the found one lies in the list that is about
// to change.
void DropExpiredLegendOffer() {
    const int64_t now = ServerManager::GetNetworkTime(true);
    const std::vector<LegendOffer>& offers = UserManager::GetLegendOffer();
    const auto expired =
        std::ranges::find_if(offers, [now](const LegendOffer& offer) { return offer._time < now; });
    if (expired != offers.end()) UserManager::RemoveLegendOffer(LegendOffer(*expired));
}

}  // namespace

void PlayScene::Bind(Binder& bind) {
    BIND_FIELD(_camera);
    BIND_FIELD(_mergeCamera);
    BIND_FIELD(_mergeRoot);
    BIND_FIELD(_barrierControl);
    BIND_FIELD(_gameFingure);
    BIND_FIELD(_tresureBox);
    BIND_FIELD(_tresureBoxAd);
    BIND_FIELD(_tresureAni);
    BIND_FIELD(_stageSelectUI);
    BIND_FIELD(_maxStageTxt);
    BIND_HANDLER(OnClickTresureBox);
    BIND_HANDLER(StartStageType);
    BIND_HANDLER(OnClickedTest);
}

void PlayScene::Start() {
    if (!ProjectGlobal::IsInitialized()) {
        Scenes::Load("StartScene");
        return;
    }
    // The resting field of view, to which the merge kick and StopEverything return the camera.
    _fieldOfView = _camera->Get<Camera>()->FieldOfView();
    SoundManager::Initialize();
    SoundManager::PlayBGM("Sound/BGM", true, MUSIC_VOLUME);
    ObjectManager::Initialize();
    ObjectManager::ReserveWaves();

    _exit = false;
    _reset = false;
    // SceneUIView, CheckAttendance and the other static calls below return early while this is
    // null, so it has to be set before them, and _screens right after it.
    _instance = this;
    _screens = BattleHooks::Get().ConnectPlayScreens(Owner());
    SceneUIView(true);
    // Must run before the boss flag is cleared two lines down, since it reads that flag to tell
    // whether the player is back from a boss fight.
    ShowDueScreens();
    PlayManager::SetBossScene(false);

    LoadMap();
    _barrierControl->InitBarrier();
    _barrierControl->ResetBarrier();
    PlayManager::SetBuffValue();
    // From here on Update does its work and MidnightCheck may act.
    _fieldStanding = true;
    UserManager::HeroLoading();
    StartGame(UserManager::GetStage());

    _screens->CreditOfflineRefills();
    ResetRefillCount();
    EnableCamera();
    ResetTresureDraw();
    ResetNewIcon();
    UserManager::CheckSystemAchievement();
    _midnightCheckTimer = OVERDUE;
}

void PlayScene::ShowDueScreens() {
    const bool backFromBoss = PlayManager::GetBossScene();
    // Offline earnings are skipped on the way back from a boss and for a player still at stage 1.
    // The limit itself is excluded: 600 seconds opens nothing, 601 does.
    if (!backFromBoss && UserManager::GetMaxStage(ATTRIBUTE_TYPE::NORMAL) > 1 &&
        UserManager::GetOfflineReward()._time > SHORTEST_OFFLINE_SECONDS) {
        _screens->OpenOfflineEarnings();
    }
    if (UserManager::TutorialComplete()) CheckAttendance();
    if (backFromBoss) _screens->OpenBossLobby(PlayManager::GetBossAttribute());
}

void PlayScene::LoadMap() {
    // On the first call the handle is still empty; later calls swap the old map for that of the
    // new stage type.
    ResourceManager::Release(_map.Get());
    _map = ResourceManager::Load("Object/Map/map_" + LowerEnumName(UserManager::GetStageType()), &Owner());
}

void PlayScene::Update() {
    if (!_fieldStanding || !PlayManager::GetServerStart() || PlayManager::GetBossScene()) return;
    // A frame that answers the back key does nothing else, so no wave spawns in it.
    if (AnswerBackKey()) return;

    MoveTutorialPointer();
    if (Time::Tick(_newTimer, 1)) ResetNewIcon();
    WatchForMidnight();
    if (Time::Tick(_stageEndTimer, 1)) {
        DropExpiredLegendOffer();
        PlayerDie();
    }
    SpawnWaves();
}

bool PlayScene::AnswerBackKey() {
    if (!Input::WasKeyPressed(Key::BACK)) return false;
    // The key goes to the topmost taker: first the promotion screen, then an open popup, and only
    // when neither takes it does the exit question appear.
    if (KT::UIMoregames::_isEnable) {
        KT::UIMoregames::Back();
    } else if (!PopupManager::Back()) {
        PopupManager::Popup<OkCancelUI>("UI/ExitUI")->Initialize("exit_popup", QuitIfConfirmed);
    }
    return true;
}

// Shows a new player the first merge: a hand slides from one hero to the other, again and again.
void PlayScene::MoveTutorialPointer() {
    const std::vector<Hero*>& heroes = ObjectManager::GetHeroList();
    // The size test also guards the access to heroes[1] below.
    if (UserManager::GetCurrentTutorial() != TUTORIAL_LIST::LEVEL_1_MERGE || _screens->IsTutorialTaskDone() ||
        heroes.size() < 2) {
        _gameFingure->SetActive(false);
        return;
    }

    const Vec3 goal = heroes[1]->Position();
    // Each frame covers a share of what is left, 3% at 0.02 seconds, so the hand slows down and
    // never quite gets there. That is why it starts over once it is within 0.1. A hidden hand
    // starts at the first hero as well.
    const Vec3 next = Lerp(_gameFingure->Position(), goal, POINTER_PACE * Time::Delta());
    const bool startsOver = !_gameFingure->IsActiveSelf() || Distance(next, goal) < POINTER_ARRIVED;
    _gameFingure->SetPosition(startsOver ? heroes[0]->Position() : next);
    _gameFingure->SetActive(true);
}

void PlayScene::OnQuit() {
    if (_instance == this && !_exit && PlayManager::GetAutoSave()) {
        NoteDisconnection();
        UserManager::Save();
    }
    _exit = true;
    StopSequences();
}

void PlayScene::OnHide() {
    // The test keeps a scene that is hidden late from clearing the pointer of one that has already
    // taken its place.
    if (_instance == this) _instance = nullptr;
}

// Stops the stage and every sequence, and tidies what those leave half done.
void PlayScene::StopEverything() {
    PlayManager::SetStageStart(false);
    // Has to be asked before StopSequences, after which the opening no longer counts as running
    // and the box would stay on screen.
    if (IsRunning(_tresureOpening)) _tresureBox->SetActive(false);
    StopSequences();
    EndDash();
    // A kick stopped halfway would leave the camera zoomed in.
    _camera->Get<Camera>()->SetFieldOfView(_fieldOfView);
}

void PlayScene::ReleaseSceneAll() {
    if (!_instance) return;
    // First, or the last zombie to go would clear the stage.
    _instance->StopEverything();
    _instance->_fieldStanding = false;

    ObjectManager::ReleaseZombies();
    ObjectManager::ReleaseHeroes();
    ReleaseMap();
    ObjectManager::ReleaseProjectiles();
}

void PlayScene::ReleaseMap() {
    if (!_instance) return;
    // The field is emptied along with the release, so a later LoadMap does not release the same
    // map again.
    ResourceManager::Release(std::exchange(_instance->_map, {}).Get());
    _instance->_barrierControl->DeleteBarrier();
}

bool PlayScene::IsFieldStanding() {
    return _instance && _instance->_fieldStanding;
}

MainUI* PlayScene::GetMainUI() {
    return _instance ? _instance->_screens->GetMainUI() : nullptr;
}

InfoUI* PlayScene::GetInfoUI() {
    return _instance ? _instance->_screens->GetInfoUI() : nullptr;
}

MenuUI* PlayScene::GetMenuUI() {
    return _instance ? _instance->_screens->GetMenuUI() : nullptr;
}

TutorialUI* PlayScene::TutorialUI() {
    return _instance ? _instance->_screens->GetTutorialUI() : nullptr;
}

BarrierControl* PlayScene::GetBarrierControl() {
    return _instance ? _instance->_barrierControl : nullptr;
}

Object* PlayScene::GetStageSelectUI() {
    return _instance ? _instance->_stageSelectUI : nullptr;
}

Object* PlayScene::GetMergeRoot() {
    return _instance ? _instance->_mergeRoot : nullptr;
}

Camera* PlayScene::MergeCamera() {
    return _instance ? _instance->_mergeCamera : nullptr;
}

void PlayScene::SceneUIView(bool value) {
    if (!_instance) return;
    // The merge view and the scene's own screens take turns: hiding one turns the other on. Return
    // advice is always hidden along with the screens, but comes back only near a recorded fail
    // stage, where 0 means none.
    PlayManager::SetMergeUION(!value);
    if (!value || (_failStage != 0 && IsNearFailStage(UserManager::GetStage()))) {
        _instance->_screens->ShowReturnAdvice(value);
    }
    _instance->_screens->SetVisible(value);
}

void PlayScene::ResetNewIcon() {
    if (_instance) _instance->_screens->RedrawBadges();
}

void PlayScene::ResetRefillCount() {
    if (_instance) _instance->_screens->RedrawRefills();
}

void PlayScene::ResetDashCount() {
    if (_instance) _instance->_screens->RedrawDashes();
}

void PlayScene::ResetInfoUI() {
    if (_instance) _instance->_screens->RedrawInfoBar();
}

void PlayScene::ResetReturnReward() {
    if (_instance) _instance->_screens->RedrawReturnReadout();
}

void PlayScene::EnableCamera() {
    if (_instance && !_exit) _instance->_camera->SetActive(true);
}

void PlayScene::DisableCamera() {
    if (_instance && !_exit) _instance->_camera->SetActive(false);
}

bool PlayScene::IsCameraEnable() {
    // Without a scene the answer is true, unlike the accessors above, which give null.
    return !_instance || _instance->_camera->IsActiveSelf();
}

void PlayScene::StartMergeCamera() {
    // The kick shares the player's vibration setting. Stopping the previous one keeps two
    // sequences from moving the same camera when merges follow closely.
    if (!_instance || !OptionManager::GetEnableVibration()) return;
    Stop(_instance->_cameraKick);
    if (Camera::Main()) _instance->_cameraKick = _instance->Run(_instance->MergeCameraEffect());
}

Sequence PlayScene::MergeCameraEffect() {
    Camera& camera = *_camera->Get<Camera>();
    // Starts from the resting value, so quick merges do not add up.
    camera.SetFieldOfView(_fieldOfView);
    bool reverse = false;
    // Goes in until more than 0.5 degrees below rest, then out until above it. At 60 frames a
    // second a step is 40 / 60 = 0.67 degrees, so one frame is enough to turn it round. The last
    // step may overshoot, hence the exact value set after the loop.
    while (camera.IsShown() && camera.FieldOfView() <= _fieldOfView) {
        const float step = KICK_DEGREES_A_SECOND * Time::Delta();
        camera.SetFieldOfView(camera.FieldOfView() + (reverse ? step : -step));
        if (camera.FieldOfView() < _fieldOfView - KICK_DEGREES) reverse = true;
        co_yield NextFrame{};
    }
    camera.SetFieldOfView(_fieldOfView);
}

void PlayScene::OnClickedTest(bool toggle) {
    Time::SetSpeed(toggle ? PlayManager::GetFastSpeed() : 1);
}
