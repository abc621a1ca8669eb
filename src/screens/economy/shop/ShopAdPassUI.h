#pragma once

#include <string>

#include "core/Callbacks.h"
#include "platform/scene/Object.h"

class Text;
struct ShopPackageData;

enum class AD_REWARD_TYPE { TIME, UNLIMITED };

// The pass that gives the rewards of adverts without the adverts, for some days or for good.
class ShopAdPassUI : public Component {
public:
    void Bind(Binder& bind) override;

    void Buy();

    static bool IsPass(const ShopPackageData& package);
    // Both are false for a product that the package table lacks.
    static bool PurchaseProcess(const std::string& productID, const PopupCallback& callback);
    static bool PurchaseFinish(const std::string& productID);

private:
    void OnShow() override;
    void Update() override;

    AD_REWARD_TYPE _type = AD_REWARD_TYPE::TIME;
    const ShopPackageData* _data = nullptr;
    Text* _infoTxt = nullptr;
    Text* _costTxt = nullptr;
    Text* _remainTimeTxt = nullptr;
};
