#pragma once

#include <string>

#include "core/Callbacks.h"
#include "platform/scene/Object.h"

class Button;
class Text;
struct ShopStarterData;

// A starter pack or a time pack: coins, gems and level-10 heroes, sold once.
class ShopStarterPack : public Component {
public:
    void Bind(Binder& bind) override;

    void Buy();

    // Both are false for a product that is no such pack.
    static bool PurchaseProcess(const std::string& productID, const PopupCallback& callback);
    static bool PurchaseFinish(const std::string& productID);

private:
    void OnShow() override;
    void Update() override;

    std::string _id;
    const ShopStarterData* _data = nullptr;
    Text* _nameTxt = nullptr;
    Text* _coinTxt = nullptr;
    Text* _gemTxt = nullptr;
    Text* _hero1Txt = nullptr;
    Text* _hero2Txt = nullptr;
    Text* _costTxt = nullptr;
    Button* _buyBtn = nullptr;
    Object* _boughtMark = nullptr;
};
