/*
 * Carries a team of special heroes from the stored list through editing and back. Initialize
 * copies the stored team into _team, builds the candidate cells and draws the slots. Adding from a
 * cell and removing from a slot change that copy, and ResetTeamIcon then brings slots, total power
 * and cells back in line with it. ConfirmTeam replaces the stored team, runs the callback and
 * closes.
 */
#include "screens/main/team/TeamChangeUI.h"

#include "battle/ObjectManager.h"
#include "battle/PlayManager.h"
#include "battle/stage/PlayScene.h"
#include "battle/units/Hero.h"
#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "core/text/StringManager.h"
#include "core/widgets/HeroPortrait.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"
#include "screens/main/heroes/HeroGrowth.h"
#include "screens/main/heroes/collection/HeroUI.h"
#include "screens/main/heroes/detail/HeroDetailUI.h"
#include "screens/main/hud/MainUI.h"
#include "screens/main/menu/MenuUI.h"
#include "state/UserManager.h"

REGISTER_COMPONENT(TeamChangeUI);

void TeamChangeUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_title);
    BIND_FIELD(_teamIcon);
    BIND_FIELD(_removeBtn);
    BIND_FIELD(_lockObj);
    BIND_FIELD(_teamPowerTxt);
    BIND_FIELD(_root);
    BIND_FIELD(_emptyNote);
    BIND_HANDLER(RemoveTeam);
    BIND_HANDLER(ConfirmTeam);
    BIND_HANDLER(ChangeSort);
    BIND_HANDLER(OnClickedTeamIcon);
    BIND_HANDLER(OnClickedForge);
}

void TeamChangeUI::Initialize(TEAM_CHANGE_TYPE changeType, TeamChangeCallback callback) {
    const bool forBoss = changeType == TEAM_CHANGE_TYPE::BOSS;
    _changeType = changeType;
    _changeCallback = std::move(callback);
    _team = forBoss ? UserManager::GetBossTeam() : UserManager::GetTeam();
    _title->SetText(StringManager::GetString(forBoss ? "team_boss_title" : "team_field_title"));
    ResetSort();
    ResetTeamIcon();
}

// The boss team may use the 6 slots from the start. The field team is held to the player's special
// slots: 4 of them allow 4 members, while 8 would be cut to 6, where the slot arrays end.
int TeamChangeUI::Limit() const {
    return _changeType == TEAM_CHANGE_TYPE::BOSS ? SLOT_COUNT
                                                 : std::min(UserManager::GetMaxSpecialSlot(), SLOT_COUNT);
}

// The pointer leads into _team, so it is good only until that list next changes.
const SelectHeroData* TeamChangeUI::FindMember(const HeroData* data) const {
    const auto found = std::ranges::find(_team, data, &SelectHeroData::_data);
    return found == _team.end() ? nullptr : &*found;
}

void TeamChangeUI::AddTeam(SelectHeroData member) {
    if (!IsFull()) _team.push_back(member);
}

void TeamChangeUI::RemoveTeam(int index) {
    // An index past the last member means an empty slot and is ignored. Erasing moves the later
    // members one slot down, which is why the slots are redrawn.
    if (index >= std::ssize(_team)) return;
    _team.erase(_team.begin() + index);
    ResetTeamIcon();
}

void TeamChangeUI::CheckEmpty() {
    // An entry also counts as gone when the kind has copies left but none at the entry's star.
    const auto gone = std::ranges::find_if(_team, [](const SelectHeroData& member) {
        const UserHeroData* owned = UserManager::GetUserHero(member._data->_id);
        return !owned || owned->_count[member._star] <= 0;
    });
    if (gone != _team.end()) _team.erase(gone);
}

void TeamChangeUI::ConfirmTeam() {
    if (std::ssize(_team) > SLOT_COUNT) _team.resize(SLOT_COUNT);
    if (_changeType == TEAM_CHANGE_TYPE::BOSS) {
        UserManager::ClearBossTeam();
        for (const SelectHeroData& member : _team) UserManager::AddBossTeam(member);
    } else {
        CommitFieldTeam();
    }
    if (_changeCallback) _changeCallback();
    Close();
}

// The loop walks a copy of the hero list, so a release that alters the live list cannot upset it.
void TeamChangeUI::CommitFieldTeam() const {
    // A member at another star leaves too, and comes back at the right one with the newcomers.
    for (Hero* hero : std::vector(ObjectManager::GetSpecialHeroList())) {
        const SelectHeroData* member = FindMember(hero->GetData());
        if (!member || member->_star != hero->GetStar()) ResourceManager::Release(&hero->Owner());
    }
    UserManager::ClearTeam();
    for (const SelectHeroData& member : _team) UserManager::AddTeam(member);
    // The main screen is told only once the new team is stored, and the save comes last so that it
    // holds the new team.
    if (MainUI* mainUI = PlayScene::GetMainUI()) mainUI->SetChangeTeam(true);
    UserManager::Save();
}

void TeamChangeUI::ChangeSort(SORT_TYPE sortType) {
    _sortType = sortType;
    ResetSort();
}

void TeamChangeUI::ResetSort() {
    // The old cells go first, or the new ones would be added after them.
    Clear();
    std::vector<SortHeroData> candidates = HeroGrowth::ListSpecialCopies();
    for (const SortHeroData& candidate : PlayManager::SortList(candidates, _sortType)) {
        _cells.Add(*_root).Initialize(candidate._data, candidate._star);
    }
    _emptyNote->SetActive(candidates.empty());
}

void TeamChangeUI::ResetCells() {
    for (TeamChangeCellUI* cell : _cells.All()) cell->ResetData();
}

void TeamChangeUI::ResetTeamIcon() {
    CheckEmpty();
    int64_t power = 0;
    // With 3 members and a limit of 4, slots 0 to 2 show a hero and a remove button, slot 3 is
    // empty, and slots 4 and 5 are empty and locked.
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        const bool taken = slot < std::ssize(_team);
        _lockObj[slot]->SetActive(slot >= Limit());
        _removeBtn[slot]->SetActive(taken);
        if (taken) {
            _teamIcon[slot]->Show(*_team[slot]._data, _team[slot]._star);
            power += PlayManager::HeroAPower(_team[slot]._data, _team[slot]._star);
        } else {
            _teamIcon[slot]->ShowEmpty();
        }
    }
    _teamPowerTxt->SetText(StringManager::Format("team_power", Util::IntToCommaString(power)));
    // What a candidate's button says and allows depends on the team, so the cells follow the
    // slots. A HeroUI that is open is refreshed as well.
    ResetCells();
    if (auto* collection = PopupManager::FindOpen<HeroUI>()) {
        collection->ResetTeamIcon();
        collection->ResetMoney();
    }
}

void TeamChangeUI::OnClickedTeamIcon(int index) {
    if (index >= std::ssize(_team)) return;
    PopupManager::Popup<HeroDetailUI>("UI/HeroDetailUI")->Initialize(*_team[index]._data, _team[index]._star);
}

void TeamChangeUI::OnClickedForge() {
    if (MenuUI* menu = PlayScene::GetMenuUI()) menu->OnClickedForgeUI();
}
