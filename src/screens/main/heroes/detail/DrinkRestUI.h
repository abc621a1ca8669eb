#pragma once

#include "core/Callbacks.h"
#include "core/Enums.h"
#include "core/popups/PopupBase.h"

class Image;
class Text;

// Offers to buy back a hero's levels and reinforcements for gems.
class DrinkRestUI : public PopupBase {
public:
    void Bind(Binder& bind) override;

    // The callback hears only of an accepted offer, once the refund is paid. It closes the popup.
    void Initialize(ATTRIBUTE_TYPE type, int money, int stone, PopupCallback callback);
    void ResetClick();

private:
    ATTRIBUTE_TYPE _type = ATTRIBUTE_TYPE::NORMAL;
    int _useMoney = 0;
    int _useStone = 0;
    PopupCallback _callback;

    Image* _icon = nullptr;
    Text* _value = nullptr;
    Text* _coinValue = nullptr;
    Text* _gemValue = nullptr;
};
