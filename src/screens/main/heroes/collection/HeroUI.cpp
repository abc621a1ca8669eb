/*
 * Shows the player's heroes with the field team, and opens the other hero screens. SpecialTab is
 * the full rebuild: it lists and sorts the kinds, fills the cells, then calls the smaller Reset
 * methods, two of which also serve as callbacks to refresh one part after another popup has
 * changed something. Redraws read the player's state afresh; the popup itself holds only the cells
 * and the chosen order.
 */
#include "screens/main/heroes/collection/HeroUI.h"

#include "battle/ObjectManager.h"
#include "battle/PlayManager.h"
#include "battle/units/Hero.h"
#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "core/text/StringManager.h"
#include "core/widgets/HeroPortrait.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"
#include "screens/common/TutorialHints.h"
#include "screens/main/heroes/HeroGrowth.h"
#include "screens/main/heroes/HeroText.h"
#include "screens/main/heroes/collection/SpecialHeroCellUI.h"
#include "screens/main/heroes/detail/HeroDetailUI.h"
#include "screens/main/heroes/dictionary/DictionaryUI.h"
#include "screens/main/heroes/evolution/SoulChangeUI.h"
#include "screens/main/hud/MainUI.h"
#include "screens/main/menu/MenuUI.h"
#include "screens/main/team/TeamChangeUI.h"
#include "state/UserManager.h"

REGISTER_COMPONENT(HeroUI);

namespace {

// One entry for each kind, at its best star and with all its copies.
std::vector<SortHeroData> ListKinds() {
    std::vector<SortHeroData> kinds;
    for (const UserHeroData& owned : UserManager::GetUserHero()) {
        // A kind is left out only when it has neither copies nor a level, so a levelled hero whose
        // copies are all spent stays in the list.
        if (owned.GetTotalCount() <= 0 && owned._upgrade._level == 0) continue;
        const HeroData* data = DataManager::GetHeroData(owned._id);
        kinds.push_back({data, HeroGrowth::BestStar(*data), owned.GetTotalCount(), owned._upgrade._level});
    }
    return kinds;
}

}  // namespace

void HeroUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_specialRoot);
    BIND_FIELD(_normalRoot);
    BIND_FIELD(_noSpecial);
    BIND_FIELD(_teamButton);
    BIND_FIELD(_teamPortrait);
    BIND_FIELD(_teamLvTxt);
    BIND_FIELD(_lockObj);
    BIND_FIELD(_teamPower);
    BIND_FIELD(_hand);
    BIND_HANDLER(SelectSort);
    BIND_HANDLER(OnClickedTeamIcon);
    BIND_HANDLER(OnClickedFixTeam);
    BIND_HANDLER(OnClickedDictionary);
    BIND_HANDLER(OnClickedSoulChange);
    BIND_HANDLER(OnClickedAddMoney);
    BIND_HANDLER(OnClickedForge);
}

void HeroUI::Close() {
    TapEndingPopup::Close();
    MainUI::CheckReviewPopup();
}

void HeroUI::SpecialTab() {
    Clear();
    std::vector<SortHeroData> kinds = ListKinds();
    // One sorted list feeds both roots, so special and normal heroes each keep the chosen order
    // among themselves.
    for (const SortHeroData& kind : PlayManager::SortList(kinds, _sort)) {
        Object* root = kind._data->IsSpecial() ? _specialRoot : _normalRoot;
        _cells.Add(*root).Initialize(*UserManager::GetUserHero(kind._data->_id));
    }
    _noSpecial->SetActive(std::ranges::none_of(kinds, &HeroData::IsSpecial, &SortHeroData::_data));
    ResetMoney();
    ResetHand();
    ResetTeamIcon();

    // The marks are cleared after the cells are filled, so that each cell is initialized while its
    // hero's `_new` still holds. The main screen is refreshed last, when the flags are already
    // down.
    for (UserHeroData& owned : UserManager::GetUserHero()) owned._new = false;
    PlayScene::GetMainUI()->ResetHeroNew();
}

void HeroUI::Clear() {
    _cells.Clear();
}

// Locked and filled are decided separately. With a maximum of four slots and three members, slots
// 0 to 2 show heroes, slot 3 is empty but open, and slots 4 and 5 are locked.
void HeroUI::ResetTeamIcon() {
    const std::vector<SelectHeroData>& team = UserManager::GetTeam();
    for (size_t slot = 0; slot < TEAM_SLOTS; ++slot) {
        const bool filled = slot < team.size();
        _lockObj[slot]->SetActive(static_cast<int>(slot) >= UserManager::GetMaxSpecialSlot());
        _teamButton[slot]->SetActive(filled);
        _teamLvTxt[slot]->SetActive(filled);
        if (filled) {
            _teamPortrait[slot]->Show(*team[slot]._data, team[slot]._star);
            _teamLvTxt[slot]->SetText(HeroText::Level(HeroGrowth::Level(*team[slot]._data)));
        } else {
            _teamPortrait[slot]->ShowEmpty();
        }
    }
    // The cells below depend on the team too, so they are brought up to date with the slots.
    for (SpecialHeroCellUI* cell : _cells.All()) cell->SetTeam();
}

// Sums the special heroes that stand on the field, not the stored team, so a member that is off
// the field for the moment adds nothing. The total is kept in 64 bits, as StatSum returns it.
void HeroUI::ResetMoney() {
    int64_t power = 0;
    for (const Hero* hero : ObjectManager::GetSpecialHeroList()) {
        power += HeroGrowth::StatSum(*hero->GetData(), hero->GetStar());
    }
    _teamPower->SetText(StringManager::Format("team_power", Util::IntToCommaString(power)));
}

// The hand points the way out, to the reward that waits on the field.
void HeroUI::ResetHand() {
    _hand->SetActive(IsTaskDone(TUTORIAL_LIST::LEVEL_8_UPGRADE) ||
                     IsTaskDone(TUTORIAL_LIST::SPECIAL_UPGRADE));
}

// The order arrives as the option's position, so the options must stand in the enum's order for
// the cast to hold.
void HeroUI::SelectSort(int order) {
    _sort = static_cast<SORT_TYPE>(order);
    SpecialTab();
}

void HeroUI::OnClickedTeamIcon(int index) {
    // A slot beyond the end of the team has no hero to show, and reading it would go past the
    // list.
    if (index >= std::ssize(UserManager::GetTeam())) return;
    // Copied, so that the values do not depend on the stored team, which an evolution clears and
    // fills again.
    const SelectHeroData member = UserManager::GetTeam()[index];
    PopupManager::Popup<HeroDetailUI>("UI/HeroDetailUI")->Initialize(*member._data, member._star);
}

void HeroUI::OnClickedFixTeam() {
    // Only the team's icons and marks are redrawn when the editor calls back, which spares a
    // rebuild of both lists. The callback holds `this`, so this popup must still exist when it
    // runs.
    PopupManager::Popup<TeamChangeUI>("UI/TeamChangeUI")->Initialize(TEAM_CHANGE_TYPE::NORMAL, [this] {
        ResetTeamIcon();
    });
}

void HeroUI::OnClickedDictionary() {
    PopupManager::Popup<DictionaryUI>("UI/DictionaryUI")->Initialize();
}

void HeroUI::OnClickedSoulChange() {
    PopupManager::Popup<SoulChangeUI>("UI/SoulChangeUI")->Initialize([this] { ResetMoney(); });
}

void HeroUI::OnClickedAddMoney() {
    PlayScene::GetMainUI()->OnClickedAddMoney();
}

void HeroUI::OnClickedForge() {
    PlayScene::GetMenuUI()->OnClickedForgeUI();
}
