/*
 * Runs the trade of spare hero copies for soul stones. Picks are held in _team as kind, star and
 * count, and both cell lists read their counts back from it through GetPickedCount. Each change to
 * _team is followed by CalcurateSoul, which keeps the total and the empty notice in step. The
 * player's heroes and money change only in ChangeSoul.
 */
#include "screens/main/heroes/evolution/SoulChangeUI.h"

#include "battle/PlayManager.h"
#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"
#include "screens/common/Rewards.h"
#include "screens/main/heroes/HeroGrowth.h"
#include "screens/main/heroes/evolution/SoulChangeCellUI.h"
#include "screens/main/heroes/evolution/SoulTeamCell.h"

REGISTER_COMPONENT(SoulChangeUI);

namespace {

// A pick is identified by the address of its data together with its star, so one kind at two stars
// makes two picks. The lambda refers to the data, which must outlive it.
auto PickOf(const HeroData& data, int star) {
    return [&data, star](const SelectHeroData& entry) { return entry._data == &data && entry._star == star; };
}

}  // namespace

void SoulChangeUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_root);
    BIND_FIELD(_teamRoot);
    BIND_FIELD(_noCandidates);
    BIND_FIELD(_noPicks);
    BIND_FIELD(_soulTxt);
    BIND_HANDLER(ChangeSort);
    BIND_HANDLER(ChangeSoul);
}

void SoulChangeUI::Initialize(TeamChangeCallback callback) {
    _changeCallback = std::move(callback);
    _team.clear();
    SoulClear();
    CalcurateSoul();
    CellReset();
}

void SoulChangeUI::ChangeSort(int order) {
    _sortType = static_cast<SORT_TYPE>(order);
    // The picks survive a new order, because rebuilt rows subtract them again.
    CellReset();
}

void SoulChangeUI::ChangeSoul() {
    if (_team.empty()) return PopupManager::OKPopup("soul_charge_ui_empty");
    // The stones paid are the total from the last CalcurateSoul, so it must have run since the
    // last change to the picks.
    for (const SelectHeroData& entry : _team)
        UserManager::RemoveUserHero(entry._data->_id, entry._star, entry._count);
    UserManager::AddMoney(MONEY_TYPE::SOUL_STONE, _soul);
    if (_changeCallback) _changeCallback();

    AnnounceReward(REWARD_LIST::DNA, _soul);
    Close();
}

int SoulChangeUI::GetPickedCount(const HeroData& data, int star) const {
    const auto entry = std::ranges::find_if(_team, PickOf(data, star));
    return entry == _team.end() ? 0 : entry->_count;
}

void SoulChangeUI::Pick(const HeroData& data, int star) {
    // With 4 copies, spare is 3: three taps raise the pick to 3 and a fourth changes nothing. With
    // a single copy, spare is 0 and the message appears instead.
    const int spare = HeroGrowth::Copies(data, star) - 1;
    if (const auto entry = std::ranges::find_if(_team, PickOf(data, star)); entry != _team.end()) {
        if (entry->_count < spare) ++entry->_count;
        ResetCells();
    } else if (spare > 0) {
        AddTeam({&data, star, 1});
    } else {
        PopupManager::OKPopup("soul_change_fail");
    }
    CalcurateSoul();
}

void SoulChangeUI::AddTeam(const SelectHeroData& entry) {
    // The pick goes in before its cell is made, since the cell asks GetPickedCount for its number
    // and would otherwise show 0.
    _team.push_back(entry);
    _teamCells.Add(*_teamRoot).Initialize(entry);
}

void SoulChangeUI::RemoveTeam(const HeroData& data, int star) {
    std::erase_if(_team, PickOf(data, star));
    // The copies are free again, so the candidates' rows need new counts and buttons. The removed
    // pick's own cell is released by SoulTeamCell.
    ResetCellData();
    CalcurateSoul();
}

void SoulChangeUI::CalcurateSoul() {
    _soul = 0;
    for (const SelectHeroData& entry : _team) {
        // A value of 10 with 3 copies adds 30. Saturating steps hold a huge total at the limit
        // instead of letting it overflow.
        _soul = SaturatingAdd(
            _soul, SaturatingMultiply(HeroGrowth::SoulValue(*entry._data, entry._star), entry._count));
    }
    _soulTxt->SetText(Util::IntToCommaString(_soul));
    _noPicks->SetActive(_team.empty());
}

void SoulChangeUI::CellReset() {
    Clear();
    std::vector<SortHeroData> candidates = HeroGrowth::ListSpecialCopies();
    for (const SortHeroData& candidate : PlayManager::SortList(candidates, _sortType)) {
        _cells.Add(*_root).Initialize(*candidate._data, candidate._star);
    }
    _noCandidates->SetActive(candidates.empty());
}

void SoulChangeUI::ResetCellData() {
    for (SoulChangeCellUI* cell : _cells.All()) cell->ResetData();
}

void SoulChangeUI::Clear() {
    _cells.Clear();
}

void SoulChangeUI::ResetCells() {
    for (SoulTeamCell* cell : _teamCells.All()) cell->ResetData();
}

void SoulChangeUI::SoulClear() {
    _teamCells.Clear();
}
