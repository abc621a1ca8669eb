#pragma once

#include "core/widgets/CellList.h"
#include "screens/economy/boss/BossCellUI.h"

class ScrollView;

// The levels of one element's boss, made afresh each time that the list shows.
class BossScrollUI : public Component {
public:
    void Clear() { _cells.Clear(); }
    void ResetHand();

    void Bind(Binder& bind) override;

private:
    void OnShow() override;
    void OnHide() override { Clear(); }

    ATTRIBUTE_TYPE _type = ATTRIBUTE_TYPE::NORMAL;
    ScrollView* _root = nullptr;
    CellList<BossCellUI> _cells{"UI/BossCellUI"};
};
