#pragma once

#include "core/widgets/CellList.h"
#include "screens/common/BannerPopup.h"
#include "screens/economy/achievements/AchievementCellUI.h"

class ScrollView;

// The lasting achievements, with those that can be claimed on top.
class AchievementUI : public BannerPopup {
public:
    void Bind(Binder& bind) override;

    // Lists the achievements that the player has not finished for good.
    void ResetCell();
    // Puts the rows in order.
    void ResetSwitch();
    void Remove(AchievementCellUI& cell) { _cells.Remove(cell); }
    void Clear() { _cells.Clear(); }

private:
    void OnOpened() override { ResetCell(); }

    ScrollView* _root = nullptr;
    CellList<AchievementCellUI> _cells{"UI/AchievementCellUI"};
};
