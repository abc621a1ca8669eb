#pragma once

#include "core/popups/PopupBase.h"

class Text;

// What the heroes earned while the game was closed. However the screen is left, the coins are paid once:
// doubled after an advert, and plain in every other case.
class OfflineUI : public PopupBase {
public:
    void Bind(Binder& bind) override;
    void Close() override;

    void Initialize();
    void OnClickedReward(bool ad);
    void AdReward(int coin);

private:
    Text* _timeTxt = nullptr;
    Text* _beforeTxt = nullptr;
    Text* _afterTxt = nullptr;
    Text* _repeatTxt = nullptr;
    Text* _speedTxt = nullptr;
    Text* _coinTxt = nullptr;
    Text* _rewardPercentTxt = nullptr;
    bool _reward = false;  // The coins have been paid.
};
