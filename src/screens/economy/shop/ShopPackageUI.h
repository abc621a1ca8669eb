#pragma once

#include <string>

#include "core/Callbacks.h"
#include "platform/scene/Object.h"

class Text;
struct ShopPackageData;

// A package: gems at once, and a delivery on every day that it runs. Buying it again lengthens it.
class ShopPackageUI : public Component {
public:
    void Bind(Binder& bind) override;

    void Buy();

    // Both are false for a product that is neither a package nor an ad pass.
    static bool PurchaseProcess(const std::string& productID, const PopupCallback& callback);
    static bool PurchaseFinish(const std::string& productID);

private:
    void OnShow() override;
    void Update() override;

    std::string _id;
    const ShopPackageData* _data = nullptr;
    Text* _titleTxt = nullptr;
    Text* _daysTxt = nullptr;
    Text* _dailyGem = nullptr;
    Text* _dailyAuto = nullptr;
    Text* _dailyCreate = nullptr;
    Text* _rewardGem = nullptr;
    Text* _costTxt = nullptr;
    Text* _remainTimeTxt = nullptr;
};
