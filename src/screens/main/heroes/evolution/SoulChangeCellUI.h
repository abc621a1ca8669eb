#pragma once

#include "screens/main/heroes/HeroRow.h"

class Button;
class SoulChangeUI;
class Text;
struct HeroData;

// A row of the soul exchange: the copies of one kind at one star that have not been picked yet.
class SoulChangeCellUI : public HeroRow {
public:
    void Bind(Binder& bind) override;

    void Initialize(const HeroData& data, int star);
    void ResetData();
    void UseHero();

private:
    const HeroData* _data = nullptr;
    int _star = 1;
    SoulChangeUI* _ui = nullptr;

    Text* _count = nullptr;
    Object* _lock = nullptr;
    Button* _useBtn = nullptr;
    Text* _btnTxt = nullptr;
};
