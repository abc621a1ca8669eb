#pragma once

#include "screens/economy/boosters/BoosterUI.h"

// Time in which heroes are created and merged on their own.
class AutoPlayUI : public BoosterUI {
public:
    AutoPlayUI() : BoosterUI(TIMER_ITEM::AUTO_PLAY) {}
    void Bind(Binder& bind) override;

    void OnClickedAutoAD() { WatchAdvert(); }
    void OnClickedAutoGem() { BuyWithGems(); }
    void OnClickedAutoPack();

private:
    Terms GetTerms() const override;
};
