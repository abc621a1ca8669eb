#pragma once

#include "core/popups/PopupBase.h"
#include "screens/economy/energy/Drink.h"

class Button;

// Levels up one kind of drink, for coins and some of the drinks themselves.
class EnergyDetailUI : public PopupBase {
public:
    void Bind(Binder& bind) override;
    void Close() override;

    void Initialize(ATTRIBUTE_TYPE attribute, UPGRADE_TYPE upgrade, int star);
    void LevelUp();

private:
    Drink _drink;
    int _cost = 0;

    Image* _icon = nullptr;
    Image* _starIcon = nullptr;
    Text* _lvTxt = nullptr;
    Text* _countTxt = nullptr;
    Text* _nameTxt = nullptr;
    Text* _statTxt = nullptr;
    Text* _moneyTxt = nullptr;
    ProgressBar* _filledImg = nullptr;
    Button* _lvBtn = nullptr;
    Object* _hand = nullptr;
    Object* _closeHand = nullptr;
};
