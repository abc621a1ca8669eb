#pragma once

#include <vector>

#include "core/Callbacks.h"
#include "core/widgets/CellList.h"
#include "screens/common/FullScreenPopup.h"
#include "state/UserManager.h"

class SoulChangeCellUI;
class SoulTeamCell;
class Text;

// The soul exchange: the player picks spare copies of special heroes and trades them for soul stones. Nothing
// changes hands until the exchange is confirmed.
class SoulChangeUI : public FullScreenPopup {
public:
    void Bind(Binder& bind) override;

    // The callback, if there is one, runs after an exchange.
    void Initialize(TeamChangeCallback callback);
    void ChangeSort(int order);
    void ChangeSoul();

    // The picks.
    const std::vector<SelectHeroData>& GetTeam() const { return _team; }
    int GetPickedCount(const HeroData& data, int star) const;
    // One more copy, unless it is the last of its kind and star.
    void Pick(const HeroData& data, int star);
    void AddTeam(const SelectHeroData& entry);
    void RemoveTeam(const HeroData& data, int star);
    void CalcurateSoul();

    // The candidates' cells: rebuilt, redrawn, returned.
    void CellReset();
    void ResetCellData();
    void Clear();
    // The picks' cells: redrawn, returned.
    void ResetCells();
    void SoulClear();

private:
    std::vector<SelectHeroData> _team;
    int _soul = 0;
    SORT_TYPE _sortType = SORT_TYPE::RARE_UPPER;
    TeamChangeCallback _changeCallback;

    Object* _root = nullptr;
    Object* _teamRoot = nullptr;
    Object* _noCandidates = nullptr;
    Object* _noPicks = nullptr;
    Text* _soulTxt = nullptr;
    CellList<SoulChangeCellUI> _cells{"UI/SoulChangeCellUI"};
    CellList<SoulTeamCell> _teamCells{"UI/SoulTeamCell"};
};
