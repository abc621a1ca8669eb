#pragma once

#include "core/Enums.h"
#include "platform/scene/Object.h"

class Text;

// Keeps the text that it sits on showing one of the player's balances.
//
//     <Text component="CurrentMoneyUI" type="gem"/>
//
// The part <Balance type="gem"/> is the whole pill, with its icon.
class CurrentMoneyUI : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void Start() override;
    void Update() override;

    MONEY_TYPE _type = MONEY_TYPE::COIN;
    Text* _text = nullptr;
    int _lastValue = -1;
};
