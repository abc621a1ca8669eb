#pragma once

#include "platform/scene/Object.h"
#include "screens/economy/energy/Drink.h"

// One kind of drink on its stat's shelf. A tap opens its detail.
class EnergyDrinkCellUI : public Component {
public:
    void Bind(Binder& bind) override;

    void Initialize(ATTRIBUTE_TYPE type, UPGRADE_TYPE upgrade, int star);
    void ResetHand() { _hand->SetActive(_drink.IsTutorialTask()); }
    void OnClickedSelect();

private:
    Drink _drink;
    Image* _icon = nullptr;
    Image* _starIcon = nullptr;
    Text* _level = nullptr;
    Text* _count = nullptr;
    ProgressBar* _filledImg = nullptr;
    Object* _upObj = nullptr;
    Object* _hand = nullptr;
};
