#pragma once

#include "core/Enums.h"
#include "core/widgets/HoldRepeat.h"
#include "screens/main/heroes/HeroRow.h"

class Text;
class Widget;
struct HeroData;
struct UserHeroData;

// A row of the collection, for a special or a normal kind. It sells levels and opens the kind's own screen.
class SpecialHeroCellUI : public HeroRow {
public:
    void Bind(Binder& bind) override;

    void Initialize(const UserHeroData& owned);
    void ResetData();
    // Redraws the team mark.
    void SetTeam();

    void LevelUp();
    void OnClickedDownLevel();
    void OnClickedUpLevel() { _hold.End(); }
    void OnClickedCellIcon();

private:
    void Update() override;
    TUTORIAL_LIST TutorialStep() const;

    const HeroData* _data = nullptr;
    int _cost = 0;
    int _nStar = 0;
    HoldRepeat _hold;

    Text* _moneyValue = nullptr;
    Object* _team = nullptr;
    Object* _readyObj = nullptr;
    Object* _tutorial = nullptr;
    Object* _new = nullptr;
    Widget* _effect = nullptr;
    Widget* _upgradeBtn = nullptr;
};
