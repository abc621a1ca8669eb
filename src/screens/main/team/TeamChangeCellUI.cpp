/*
 * Shows one candidate of the team editor and lets the player add it to the editor's working list.
 * ResetData compares the cell with that list. UseHero changes the list and has the editor redraw,
 * which runs ResetData on the editor's cells again.
 */
#include "screens/main/team/TeamChangeCellUI.h"

#include "core/data/UnitRecords.h"
#include "core/popups/PopupManager.h"
#include "core/text/StringManager.h"
#include "core/widgets/HeroPortrait.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/main/heroes/detail/HeroDetailUI.h"
#include "screens/main/heroes/detail/NormalDetailUI.h"
#include "screens/main/team/TeamChangeUI.h"
#include "state/UserManager.h"

REGISTER_COMPONENT(TeamChangeCellUI);

void TeamChangeCellUI::Bind(Binder& bind) {
    HeroRow::Bind(bind);
    BIND_FIELD(_team);
    BIND_FIELD(_useBtn);
    BIND_FIELD(_btnTxt);
    BIND_HANDLER(UseHero);
    BIND_HANDLER(OnClickedCellIcon);
}

void TeamChangeCellUI::Initialize(const HeroData* data, int star) {
    // The lookup climbs the parents, so the cell must already hang under the editor. Without one,
    // ResetData and UseHero do nothing.
    ui = Owner().GetInParents<TeamChangeUI>();
    _data = data;
    _star = star;
    _portrait->Show(*data, star);
    ShowNameAndRole(*data);
    ResetData();
}

void TeamChangeCellUI::ResetData() {
    if (!ui || !UserManager::GetUserHero(_data->_id)) return;
    ShowLevelAndPower(*_data, _star);

    // FindMember matches the kind alone. With the hero in the team at star 2, its star 2 cell
    // reads "exist_hero", its star 3 cell reads "same_hero", and neither can be pressed.
    const SelectHeroData* member = ui->FindMember(_data);
    const bool exact = member && member->_star == _star;
    _useBtn->SetInteractable(!member);
    _btnTxt->SetText(StringManager::GetString(exact ? "exist_hero" : member ? "same_hero" : "set_hero"));
    _team->SetActive(exact);
}

void TeamChangeCellUI::UseHero() {
    if (!ui) return;
    // A full team is reported first, even when this hero is already in it.
    if (ui->IsFull()) return PopupManager::OKPopup("max_team");
    if (ui->FindMember(_data)) return PopupManager::OKPopup("exist_team");
    ui->AddTeam({_data, _star, 0});
    ui->ResetTeamIcon();
}

void TeamChangeCellUI::OnClickedCellIcon() {
    if (_data->IsSpecial()) {
        PopupManager::Popup<HeroDetailUI>("UI/HeroDetailUI")->Initialize(*_data, _star);
    } else {
        PopupManager::Popup<NormalDetailUI>("UI/NormalDetailUI")->Initialize(*_data);
    }
}
