#pragma once

#include "platform/scene/Component.h"

class Image;
class Text;
class Widget;
struct HeroData;

// The label over a hero's head: a normal hero's level, or a special one's stars on the colour of its grade.
class HeroBadge : public Component {
public:
    void SetHero(const HeroData& data, int star);

    void Bind(Binder& bind) override;

private:
    Widget* _notiSlot = nullptr;
    Text* _notiTxt = nullptr;
    Image* _notiStar = nullptr;
};
