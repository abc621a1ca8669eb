#pragma once

#include <string>

#include "core/Callbacks.h"
#include "platform/scene/Object.h"

class HeroPortrait;
class Image;
class Text;
struct HeroData;

// A second copy of a legend that the player has just won, with stones of its element, for a few days only.
class ShopLegendUI : public Component {
public:
    void Bind(Binder& bind) override;

    void Initialize(const std::string& heroID);
    void Buy();
    void PurchaseProcess();

private:
    void Update() override;

    const HeroData* _heroData = nullptr;
    HeroPortrait* _portrait = nullptr;
    Text* _nameTxt = nullptr;
    Image* _drinkImg = nullptr;
    Text* _drinkTxt = nullptr;
    Text* _timeTxt = nullptr;
    Text* _costTxt = nullptr;
};
