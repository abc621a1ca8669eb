#pragma once

#include <string>

#include "core/Callbacks.h"
#include "platform/scene/Object.h"

class HeroPortrait;
class Text;
struct ShopDefaultData;

// A pack of heroes, for coins, gems or weapon parts.
class ShopDefaultUI : public Component {
public:
    void Bind(Binder& bind) override;

    void Buy();

private:
    void OnShow() override;

    std::string _id;
    const ShopDefaultData* _data = nullptr;
    HeroPortrait* _portrait = nullptr;
    Text* _titleTxt = nullptr;
    Text* _infoTxt = nullptr;
    Text* _costTxt = nullptr;
};
