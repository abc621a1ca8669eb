#pragma once

#include "platform/scene/Object.h"

class Button;
class Canvas;
class Text;

// The panel that the menu button opens, with a button for every feature. It is no popup: the field stays in
// play beside it, and screens open over it. `PlayScene::GetMenuUI` hands it out.
class MenuUI : public Component {
public:
    void OnClickedHeroUI();
    void OnClickedForgeUI();
    void OnClickedShopUI();
    void SystemAchievementUI();
    void Close();

    // Each redraws its badge, and tells whether it shows.
    bool ResetDailyNew();
    bool ResetAchivementNew();
    bool ResetMailNew();
    // Redraws what a return would pay, or how long it has to wait.
    void ResetRewardTxt();

    // Out of sight for a reveal; whether it is open stays as it is.
    void SetVisible(bool visible);

    void Bind(Binder& bind) override;

private:
    void OnShow() override;
    void Update() override;

    void DrawReturn();
    void DrawSale();

    Canvas* _gr = nullptr;
    Text* _rewardTitle = nullptr;
    Text* _rewardTxt = nullptr;
    Object* _resetAni = nullptr;
    Object* _dailyNew = nullptr;
    Object* _achivementNew = nullptr;
    Object* _mailNew = nullptr;
    Button* _attendanceBtn = nullptr;
    Object* _attendanceLock = nullptr;
    Object* _systemAchievementUI = nullptr;
    Object* _moreGameBtn = nullptr;
    Object* _shopTime = nullptr;
    Text* _shopTimeValue = nullptr;
    float _timer = 0;
};
