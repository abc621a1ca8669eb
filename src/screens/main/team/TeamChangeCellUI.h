#pragma once

#include "screens/main/heroes/HeroRow.h"

class Button;
class TeamChangeUI;
class Text;
struct HeroData;

// A candidate in the team editor: one special hero at one star.
class TeamChangeCellUI : public HeroRow {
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

    Object* _team = nullptr;
    Button* _useBtn = nullptr;
    Text* _btnTxt = nullptr;
};
