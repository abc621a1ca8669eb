#pragma once

#include "platform/scene/Object.h"

class Button;
class Canvas;
class MenuUI;
class ProgressBar;
class Text;
class TutorialFingureUI;
class Widget;

// The controls that always lie over the field: creating heroes, the dash, the hold, auto and fast switches,
// and the menu button. It also plays for the player, as far as the forge and auto play allow.
//
// `PlayScene::GetMainUI` hands it out. A reveal hides its canvas, but it goes on working meanwhile.
class MainUI : public Component {
public:
    // Creating, dashing and the switches: MainUI.cpp

    // Spends a refill on a new hero, if there is one and the field has room.
    void CreateHero();
    // Credits the refills earned while the game was closed.
    void RefillUpdate();
    // These two only redraw.
    void ResetRefill();
    void ResetDashCount();

    // For whoever has granted auto-play time or fast time.
    void OnClickedAutoUI(bool value);
    void OnClickedFastUI(bool enable);
    void OnClickedHoldUI();
    void OnClickedDashStage();
    void OnClickedReturnStage();

    // The banner that suggests a return. It never shows during the tutorial.
    void EnableReturnAdvise(bool enable);
    bool IsEnableReturnAdvise() const;
    void OnClickedCloseAdvise();

    // Shows or hides all the controls.
    void SetVisible(bool visible);
    // Tells which control lies under a point.
    Canvas* GetGR() const { return _gr; }

    // Asks a seasoned player for a store review, once.
    static void CheckReviewPopup();

    // Playing by itself: Automation.cpp

    // The field team has changed, and is placed once no popup is open.
    bool GetChangeTeam() const { return _changeTeam; }
    void SetChangeTeam(bool value) { _changeTeam = value; }

    // The way to the other screens: Navigation.cpp

    // Opens or closes the menu panel.
    void OnClickedMenuUI();
    void OnClickedAutoPopUp();
    void OnClickedFastPopUp();
    void OnClickedScoutUI();
    void OnClickedBossUI();
    void OnClickedEnergyDrinkUI();
    void OnClickedBarrierUI();
    void OnClickedDailyUI();
    void OnClickedAchievementUI();
    void OnClickedAttendanceUI();
    void OnClickedOptionUI();
    void OnClickedMailUI();
    // The shop on its money tab, and the shop scrolled to its end.
    void OnClickedAddMoney();
    void OnClickedAutoShop();
    void OnClickedMoreGame();
    void OnClickedPowerSaving();

    // Marks the features that the tutorial has not reached.
    void ResetLock();
    // Redraws the hero button's badge, and tells whether it shows.
    bool ResetHeroNew();
    // The menu button's badge.
    void ResetNewIcon(bool value);

    // Leading the new player: FingerGuide.cpp

    void SetFingureUI(bool set, Widget* button);

    void Bind(Binder& bind) override;

private:
    void Start() override;
    void Update() override;

    void RechargeDash();
    void RechargeRefill();
    void DrawTimers();

    Sequence AutoPlay();
    Sequence AutoMerge();
    void RunBaseAutomation();
    void PlaceWaitingHeroes();

    void BindNavigation(Binder& bind);
    void FindLocks();
    bool IsMenuOpen() const;
    void WatchIdleTime();

    void GuideFinger();
    Widget* FindNextButton() const;

    Canvas* _gr = nullptr;

    Widget* _createAni = nullptr;
    Widget* _chargeAni = nullptr;
    ProgressBar* _refillTimerImage = nullptr;
    Text* _refillCountText = nullptr;
    Text* _dailyRefillText = nullptr;

    Text* _dashCount = nullptr;
    Text* _dashCoolTime = nullptr;
    Object* _dashEnable = nullptr;
    Object* _dashOff = nullptr;

    Object* _holdEnable = nullptr;
    Object* _autoEnable = nullptr;
    Object* _fastEnable = nullptr;
    Object* _autoADObj = nullptr;
    Object* _fastAdObj = nullptr;
    Text* _autoTime = nullptr;
    Text* _fastTime = nullptr;

    Object* _returnAdvise = nullptr;

    MenuUI* _menuUI = nullptr;
    Object* _newObj = nullptr;
    Object* _heroNew = nullptr;

    // What the tutorial's finger points at.
    TutorialFingureUI* _finguer = nullptr;
    Widget* _createBtn = nullptr;
    Widget* _menuBtn = nullptr;
    Button* _heroBtn = nullptr;
    Button* _forgeBtn = nullptr;
    Button* _resetBtn = nullptr;
    Button* _bossBtn = nullptr;
    Button* _scoutBtn = nullptr;
    Button* _energyBtn = nullptr;
    Widget* _rewardBtn = nullptr;
    Widget* _normalStageBtn = nullptr;

    Object* _heroLock = nullptr;
    Object* _forgeLock = nullptr;
    Object* _resetLock = nullptr;
    Object* _scoutLock = nullptr;
    Object* _bossLock = nullptr;
    Object* _energeLock = nullptr;

    float _refillTimer = 0;
    float _autoRefillTimer = 0;
    float _autoMergeTimer = 0;
    float _scoutTimer = 0;
    float _powerSaveTimer = 0;
    bool _changeTeam = true;
    SequenceId _autoPlay = SequenceId::NONE;
};
