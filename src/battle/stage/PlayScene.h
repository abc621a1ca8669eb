#pragma once

#include <memory>

#include "battle/stage/PlayScreens.h"
#include "core/Enums.h"
#include "platform/base/EnumNames.h"
#include "platform/scene/Handle.h"

class Animator;
class BarrierControl;
class Camera;
class Text;

// The controller of the field on which the idle battle runs. It builds the field, runs one stage after
// another, and looks after what happens beside them: the treasure box, the dash, the return and the new day.
//
// The static operations act on the open play scene. While there is none they do nothing, or give null.
class PlayScene : public Component {
public:
    // The scene and its screens: PlayScene.cpp

    static MainUI* GetMainUI();
    static InfoUI* GetInfoUI();
    static MenuUI* GetMenuUI();
    static ::TutorialUI* TutorialUI();
    static BarrierControl* GetBarrierControl();
    // The choice of the next map, which ends a return.
    static Object* GetStageSelectUI();
    // Where the merge cut-scene is built, and the camera that films it.
    static Object* GetMergeRoot();
    static Camera* MergeCamera();

    // Hides the field's interface for a full-screen reveal, or brings it back.
    static void SceneUIView(bool value);
    // Each redraws one thing: the badges, the refill counters, the dash button, the info bar, the menu's
    // return readout.
    static void ResetNewIcon();
    static void ResetRefillCount();
    static void ResetDashCount();
    static void ResetInfoUI();
    static void ResetReturnReward();

    // A screen that covers the field switches its camera off meanwhile.
    static void EnableCamera();
    static void DisableCamera();
    // Also true while there is no scene.
    static bool IsCameraEnable();
    // The camera's kick at a merge.
    static void StartMergeCamera();

    // From the set-up until `ReleaseSceneAll`.
    static bool IsFieldStanding();
    // Ends the stage and returns all that is on the field to its pools, before another scene is loaded.
    static void ReleaseSceneAll();
    static void ReleaseMap();

    // The process is quitting or restarting.
    static bool GetExit() { return _exit; }
    static void SetExit(bool value) { _exit = value; }
    // A return is under way: from its payout until the next map is chosen.
    static bool GetReset() { return _reset; }
    static void SetReset(bool value) { _reset = value; }

    // The developers' speed switch.
    void OnClickedTest(bool toggle);

    // Stages: StageLoop.cpp

    // Clears the field of zombies and starts that stage after a short pause.
    static void StartGame(int stage);
    // The defeat test, for a hero that has fallen.
    static void PlayerDie();
    // Also true of an empty field.
    static bool AllDie();
    // The clear test, for a zombie that has left the field.
    static void ZombieDie();

    // The treasure box: TreasureBox.cpp

    // Whether a box without an advert waits to be opened.
    static bool IsTresureBox();
    static void ClickTresureBox(bool ad);
    void OnClickTresureBox(bool ad);

    // Skipping ahead and starting over: DashAndReturn.cpp

    static void DashStage();
    // Offers a return, if one is allowed.
    static void ResetStage();
    // The return itself, once its payout has been taken.
    static void BeginReturn();
    // The map that the player has chosen after a return.
    void StartStageType(ATTRIBUTE_TYPE value);

    // The new day: DayChange.cpp

    // Whether midnight (UTC) has passed since the last daily reset, as far as the device can tell.
    static bool IsMidnightCheck();
    // The daily reset, if the server's own time confirms the new day.
    static void MidnightCheck();
    // Offers today's attendance reward, unless it has been taken.
    static void CheckAttendance();

    void Bind(Binder& bind) override;

private:
    void Start() override;
    void Update() override;
    void OnHide() override;
    void OnQuit() override;

    void ShowDueScreens();
    void LoadMap();
    bool AnswerBackKey();
    void MoveTutorialPointer();
    void StopEverything();
    Sequence MergeCameraEffect();

    Sequence StartStage(int stage, bool success);
    void PayStageClear(int stage);
    void BeginStage(int stage);
    void SpawnWaves();
    Sequence StageFail();
    static bool IsNearFailStage(int stage);
    static int FlasksOfStage(int stage);

    static void ResetTresureDraw();
    void DrawTresureBox();
    void AskForTresureAd();
    void AdReward();
    Sequence TresureBoxClick();
    static int BonusCoins();

    Sequence Dash();
    void EndDash();
    Sequence ResetAnimation();

    void WatchForMidnight();

    static inline PlayScene* _instance = nullptr;
    static inline bool _exit = false;
    static inline bool _reset = false;
    // Where the player first lost since the last return; 0 when nowhere.
    static inline int _failStage = 0;

    std::unique_ptr<PlayScreens> _screens;
    Object* _camera = nullptr;
    Camera* _mergeCamera = nullptr;
    Object* _mergeRoot = nullptr;
    BarrierControl* _barrierControl = nullptr;
    Object* _gameFingure = nullptr;
    Object* _tresureBox = nullptr;
    Object* _tresureBoxAd = nullptr;
    Animator* _tresureAni = nullptr;
    Object* _stageSelectUI = nullptr;
    EnumArray<ATTRIBUTE_TYPE, Text*> _maxStageTxt;

    bool _fieldStanding = false;
    Handle<Object> _map;

    float _stageTimer = 0;
    int _wave = 0;                // Waves sent in this stage.
    float _zombieCreateTime = 0;  // Since the last of them.

    float _newTimer = 0;
    float _midnightCheckTimer = 0;
    float _stageEndTimer = 0;

    bool _tresureClick = false;
    SequenceId _tresureOpening = SequenceId::NONE;
    bool _isDash = false;
    Handle<Object> _dashPanel;
    SequenceId _cameraKick = SequenceId::NONE;
    // The field camera's own, to which every kick returns.
    float _fieldOfView = 0;
};
