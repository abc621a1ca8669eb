/*
 * Builds a row for each achievement that is still open and keeps the claimable ones first; the
 * rows call back to be reordered or removed.
 */
#include "screens/economy/achievements/AchievementUI.h"

#include <algorithm>
#include <functional>

#include "platform/template/Binder.h"
#include "platform/ui/widgets/ScrollView.h"

REGISTER_COMPONENT(AchievementUI);

void AchievementUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_root);
}

void AchievementUI::ResetCell() {
    Clear();
    for (const ACHIEVEMENT achievement : EnumValues<ACHIEVEMENT>()) {
        if (!AchievementCellUI::IsFinished(achievement)) _cells.Add(_root->Owner()).Initialize(achievement);
    }
    ResetSwitch();
    _root->SetPosition(0);
}

void AchievementUI::ResetSwitch() {
    std::vector<AchievementCellUI*> cells = _cells.All();
    // Stable, so both groups keep their order: if only rows 2 and 4 of four are claimable, the
    // result is 2, 4, 1, 3.
    std::stable_partition(cells.begin(), cells.end(), std::mem_fn(&AchievementCellUI::IsReward));
    for (size_t place = 0; place < cells.size(); ++place) cells[place]->Owner().SetSiblingIndex(place);
}
