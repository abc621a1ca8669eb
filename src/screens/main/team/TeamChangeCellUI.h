#pragma once

#include "platform/scene/Object.h"

class Button;
class HeroPortrait;
class TeamChangeUI;
class Text;
struct HeroData;

// A candidate in the team editor: one special hero at one star.
class TeamChangeCellUI : public Component {
public:
    void Bind(Binder& bind) override;

    // The cell is in the editor's list by now.
    void Initialize(const HeroData* data, int star);
    void ResetData();

    void UseHero();
    void OnClickedCellIcon();

private:
    TeamChangeUI* ui = nullptr;
    const HeroData* _data = nullptr;
    int _star = 1;

    HeroPortrait* _portrait = nullptr;
    Text* _name = nullptr;
    Text* _lv = nullptr;
    Text* _type = nullptr;
    Text* _power = nullptr;
    Object* _team = nullptr;
    Button* _useBtn = nullptr;
    Text* _btnTxt = nullptr;
};
