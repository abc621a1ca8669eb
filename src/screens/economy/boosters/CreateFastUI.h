#pragma once

#include "screens/economy/boosters/BoosterUI.h"

// Time in which the game runs faster. Its package is sold here and not in the shop.
class CreateFastUI : public BoosterUI {
public:
    CreateFastUI() : BoosterUI(TIMER_ITEM::FAST) {}
    void Bind(Binder& bind) override;

    void OnClickedFastAD() { WatchAdvert(); }
    void OnClickedFastGem() { BuyWithGems(); }
    void OnClickedFastPack();

    // Both do nothing unless the screen is shown.
    static void ResetUI();
    static void ClosePopup();

private:
    void OnShow() override;
    Terms GetTerms() const override;

    static inline CreateFastUI* _instance = nullptr;

    Text* _packGemTxt = nullptr;
};
