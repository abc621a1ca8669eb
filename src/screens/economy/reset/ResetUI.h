#pragma once

#include "core/Enums.h"
#include "core/popups/PopupBase.h"
#include "platform/base/EnumNames.h"

class Text;

// The offer of a return: coins and reinforcement stones for going back to the start stage. It pays once,
// twice after an advert or three times for gems, and then hands over to whoever opened it.
class ResetUI : public PopupBase {
public:
    void Bind(Binder& bind) override;

    void Initialize(ResetCallback callback);
    void NormalReturn();
    void SpecialReturn();
    void GemReturn();
    void AdReward();

private:
    bool IsUnpaid() const { return !_reward && Owner().IsActive(); }
    void PayAndReturn(int times);

    EnumArray<ATTRIBUTE_TYPE, Text*> _rewardTxt{};
    EnumArray<ATTRIBUTE_TYPE, Object*> _effect{};
    Text* _coinValue = nullptr;
    Text* _gemValue = nullptr;
    Object* _hand = nullptr;

    int _coin = 0;
    int _gem = 0;  // The price of the triple payout.
    EnumArray<ATTRIBUTE_TYPE, int> _rewardDic{};
    ResetCallback _callback;
    bool _reward = false;
};
