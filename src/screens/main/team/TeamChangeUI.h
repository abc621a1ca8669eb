#pragma once

#include <array>

#include "core/popups/PopupBase.h"
#include "core/widgets/CellList.h"
#include "screens/main/team/TeamChangeCellUI.h"
#include "state/player/Records.h"

class HeroPortrait;
class Text;

// Puts together the team of special heroes for the field, or the one for the daily boss. It edits a list of
// its own; only confirming changes the player's team.
class TeamChangeUI : public PopupBase {
public:
    static constexpr int SLOT_COUNT = 6;

    void Bind(Binder& bind) override;

    // The callback runs after a confirmed edit.
    void Initialize(TEAM_CHANGE_TYPE changeType, TeamChangeCallback callback);
    TEAM_CHANGE_TYPE GetTeamChangeType() const { return _changeType; }
    std::vector<SelectHeroData>& Team() { return _team; }
    bool IsFull() const { return std::ssize(_team) >= Limit(); }
    // The kind's entry, at whatever star; null when it has none.
    const SelectHeroData* FindMember(const HeroData* data) const;

    void AddTeam(SelectHeroData member);
    void RemoveTeam(int index);
    // Drops the first entry whose copies are gone.
    void CheckEmpty();
    void ConfirmTeam();

    void ChangeSort(SORT_TYPE sortType);
    // Makes the list of candidates anew.
    void ResetSort();
    void Clear() { _cells.Clear(); }
    void ResetCells();
    // Redraws the slots, the power and the candidates.
    void ResetTeamIcon();

    void OnClickedTeamIcon(int index);
    void OnClickedForge();

private:
    int Limit() const;
    void CommitFieldTeam() const;

    TEAM_CHANGE_TYPE _changeType = TEAM_CHANGE_TYPE::NORMAL;
    std::vector<SelectHeroData> _team;
    TeamChangeCallback _changeCallback;
    SORT_TYPE _sortType = SORT_TYPE::RARE_UPPER;

    Text* _title = nullptr;
    std::array<HeroPortrait*, SLOT_COUNT> _teamIcon{};
    std::array<Object*, SLOT_COUNT> _removeBtn{};
    std::array<Object*, SLOT_COUNT> _lockObj{};
    Text* _teamPowerTxt = nullptr;
    Object* _root = nullptr;
    Object* _emptyNote = nullptr;
    CellList<TeamChangeCellUI> _cells{"UI/TeamChangeCellUI"};
};
