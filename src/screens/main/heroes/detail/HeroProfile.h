#pragma once

#include "platform/scene/Object.h"

class Image;
class Text;
struct HeroData;

// The head of a hero's screen: its model, which the player can turn, its name, element and role, and on
// request a line about it. In a template it is the part <Profile/>.
class HeroProfile : public Component {
public:
    void Bind(Binder& bind) override;

    void Show(const HeroData& hero);
    void ToggleInfo();

private:
    Image* _preview = nullptr;
    Image* _glow = nullptr;
    Image* _attributeImg = nullptr;
    Image* _attTypeImg = nullptr;
    Text* _nameTxt = nullptr;
    Text* _attributeTxt = nullptr;
    Text* _attTypeTxt = nullptr;
    Text* _infoTxt = nullptr;
    Object* _infoPanel = nullptr;
};
