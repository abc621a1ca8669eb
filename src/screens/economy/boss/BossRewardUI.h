#pragma once

#include "core/popups/PopupBase.h"
#include "core/widgets/CellList.h"
#include "screens/economy/boss/BossRewardCellUI.h"

struct BossData;

// The end of a boss fight or of an instant clear. A win is paid and saved as the popup opens.
class BossRewardUI : public PopupBase {
public:
    // For the element and the level in `PlayManager`. The callback runs as it closes.
    void Initialize(const BossData* data, bool success, CloseCallback callback);
    void Close() override;

    void Bind(Binder& bind) override;

private:
    void Grant(const BossData& data);

    Object* _root = nullptr;
    Object* _success = nullptr;
    Object* _failed = nullptr;

    CloseCallback _callback;
    CellList<BossRewardCellUI> _cells{"UI/BossRewardCellUI"};
};
