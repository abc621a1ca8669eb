#pragma once

#include <string>

#include "core/Callbacks.h"
#include "platform/scene/Object.h"

class Text;
struct ShopData;

// A bundle of coins or gems. One priced in money is doubled the first time that it is bought.
class ShopMoneyCellUI : public Component {
public:
    void Bind(Binder& bind) override;

    void Buy();

    // Both are false for a product that is no bundle.
    static bool PurchaseProcess(const std::string& productID, const PopupCallback& callback);
    static bool PurchaseFinish(const std::string& productID);

private:
    void OnShow() override;
    void Update() override;

    // Whether the last grant was the first of its product.
    static inline bool _isFirst = false;

    std::string _id;
    const ShopData* _data = nullptr;
    Text* _mainTxt = nullptr;
    Text* _bonusTxt = nullptr;
    Text* _mergeTxt = nullptr;
    Text* _costTxt = nullptr;
    Object* _doubleIcon = nullptr;
};
