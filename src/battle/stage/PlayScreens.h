#pragma once

#include "core/Callbacks.h"
#include "core/Enums.h"

class InfoUI;
class MainUI;
class MenuUI;
class Object;
class TutorialUI;

// What the play scene needs of the screens above it. It gets one from `BattleHooks` and keeps it for as long
// as it is open.
class PlayScreens {
public:
    virtual ~PlayScreens() = default;

    // The screens that are part of the scene. The battle only hands them out.
    virtual MainUI* GetMainUI() = 0;
    virtual InfoUI* GetInfoUI() = 0;
    virtual MenuUI* GetMenuUI() = 0;
    virtual TutorialUI* GetTutorialUI() = 0;
    virtual void SetVisible(bool visible) = 0;

    virtual void RedrawBadges() = 0;
    virtual void RedrawRefills() = 0;
    virtual void RedrawDashes() = 0;
    virtual void RedrawInfoBar() = 0;
    virtual void RedrawReturnReadout() = 0;

    virtual void ShowReturnAdvice(bool show) = 0;
    virtual bool IsReturnAdviceShown() = 0;
    virtual void CreditOfflineRefills() = 0;
    virtual void StartAutoPlay() = 0;
    virtual void DeliverDailyPackages() = 0;

    virtual void RaiseTutorialCount(TUTORIAL_LIST step, int count) = 0;
    virtual bool IsTutorialTaskDone() = 0;

    // Each fills a caption that the scene has taken from its pool.
    virtual void FillStageResult(Object& caption, float time, int coin, int gem, int flask) = 0;
    virtual void FillDashPanel(Object& panel, int stage, int coin, int flask) = 0;

    virtual void OpenOfflineEarnings() = 0;
    virtual void OpenAttendance() = 0;
    virtual void OpenBossLobby(ATTRIBUTE_TYPE element) = 0;
    // Calls back once the player has taken a payout.
    virtual void OpenReturnOffer(ResetCallback paid) = 0;
};
