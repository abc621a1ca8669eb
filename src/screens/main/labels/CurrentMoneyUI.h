#pragma once

#include "core/Enums.h"
#include "platform/scene/Component.h"

class Text;

// Keeps the label beside it at the player's balance of one `type` of money.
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
