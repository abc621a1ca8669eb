#pragma once

#include <array>

#include "core/Enums.h"
#include "core/widgets/CellList.h"
#include "screens/common/FullScreenPopup.h"

class HeroPortrait;
class SpecialHeroCellUI;
class Text;

// The collection: the field team, and below it every kind of hero that the player has owned, the special ones
// first. It is the way to all the other hero screens.
class HeroUI : public TapEndingPopup<FullScreenPopup> {
public:
    void Bind(Binder& bind) override;
    void Close() override;

    // Rebuilds both lists, after which no hero counts as new.
    void SpecialTab();
    void Clear();
    // Each redraws one thing: the team's slots and marks, the team's power, the tutorial's hand.
    void ResetTeamIcon();
    void ResetMoney();
    void ResetHand();

    void SelectSort(int order);
    void OnClickedTeamIcon(int index);
    void OnClickedFixTeam();
    void OnClickedDictionary();
    void OnClickedSoulChange();
    void OnClickedAddMoney();
    void OnClickedForge();

private:
    static constexpr size_t TEAM_SLOTS = 6;

    void OnOpened() override { SpecialTab(); }

    Object* _specialRoot = nullptr;
    Object* _normalRoot = nullptr;
    Object* _noSpecial = nullptr;
    std::array<Object*, TEAM_SLOTS> _teamButton{};
    std::array<HeroPortrait*, TEAM_SLOTS> _teamPortrait{};
    std::array<Text*, TEAM_SLOTS> _teamLvTxt{};
    std::array<Object*, TEAM_SLOTS> _lockObj{};
    Text* _teamPower = nullptr;
    Object* _hand = nullptr;

    CellList<SpecialHeroCellUI> _cells{"UI/SpecialHeroCellUI"};
    SORT_TYPE _sort = SORT_TYPE::RARE_UPPER;
};
