#pragma once

#include "core/Enums.h"
#include "platform/scene/Object.h"

class Image;
class Text;

// One drink that a boss has dropped.
struct RewardEnergyDrink {
    ATTRIBUTE_TYPE _attribute = ATTRIBUTE_TYPE::NORMAL;
    UPGRADE_TYPE _upgrade = UPGRADE_TYPE::POWER;
    int _star = 0;
};

// One prize of a boss fight: its coins, or a drink.
class BossRewardCellUI : public Component {
public:
    void Initialize(MONEY_TYPE type, int coin, RewardEnergyDrink reward);

    void Bind(Binder& bind) override;

private:
    Image* _icon = nullptr;
    Text* _txt = nullptr;
    Image* _star = nullptr;
};
