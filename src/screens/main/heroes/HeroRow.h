#pragma once

#include "platform/scene/Object.h"

class HeroPortrait;
class Text;
struct HeroData;

// What the rows of the collection, the team editor and the soul exchange all say about a hero.
class HeroRow : public Component {
public:
    void Bind(Binder& bind) override;

protected:
    void ShowNameAndRole(const HeroData& data);
    void ShowLevelAndPower(const HeroData& data, int star);

    HeroPortrait* _portrait = nullptr;

private:
    Text* _name = nullptr;
    Text* _type = nullptr;
    Text* _lv = nullptr;
    Text* _power = nullptr;
};
