/*
 * Shows one forge upgrade and sells its next level on either of two tracks. NextCost decides what
 * is on sale, and the texts, the buttons and the purchase all ask it, so they agree on when a
 * track is finished. A purchase pays, raises the level, passes the change on to the screens it
 * touches, then redraws the cell from the saved levels. Initialize must come first, since the rest
 * reads the data it stores.
 */
#include "screens/economy/forge/ForgeCellUI.h"

#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/text/StringManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/common/Payment.h"
#include "screens/common/TutorialHints.h"
#include "screens/economy/forge/ForgeUI.h"
#include "screens/main/heroes/collection/HeroUI.h"
#include "screens/main/hud/MainUI.h"
#include "screens/main/team/TeamChangeUI.h"

REGISTER_COMPONENT(ForgeCellUI);

void ForgeCellUI::Bind(Binder& bind) {
    BIND_FIELD(_icon);
    BIND_FIELD(_level);
    BIND_FIELD(_title);
    BIND_FIELD(_info);
    BIND_FIELD(_moneyValue1);
    BIND_FIELD(_moneyValue2);
    BIND_FIELD(_maxObj1);
    BIND_FIELD(_maxObj2);
    BIND_FIELD(_buy1);
    BIND_FIELD(_buy2);
    BIND_FIELD(_tutorial);
    BIND_HANDLER(LevelUp);
}

void ForgeCellUI::Initialize(const ForgeData& data) {
    // Only the address is kept, so the data must outlive the cell.
    _data = &data;
    _icon->SetSprite("Image/Icon/forge_" + LowerEnumName(data._type));
    ResetValue();
}

void ForgeCellUI::ResetValue() {
    const FORGE_TYPE type = _data->_type;
    const std::string name = LowerEnumName(type);
    // The tracks are counted apart but shown as one level: 3 by flask and 2 by gem read as level
    // 5.
    const int level = UserManager::GetForgeLevel(type, MONEY_TYPE::FLASK) +
                      UserManager::GetForgeLevel(type, MONEY_TYPE::GEM);
    const float value = UserManager::GetForgeValue(type);
    _level->SetText(StringManager::Format("level", level));
    _title->SetText(StringManager::GetString(name));
    // The text with a next value stays while either track can still be bought; the max text needs
    // both finished.
    _info->SetText(NextCost(MONEY_TYPE::FLASK) || NextCost(MONEY_TYPE::GEM)
                       ? StringManager::Format(name + "_info", value, UserManager::GetNextForgeValue(type))
                       : StringManager::Format(name + "_info_max", value));
    ShowTrack(MONEY_TYPE::FLASK, *_buy1, *_moneyValue1, *_maxObj1);
    ShowTrack(MONEY_TYPE::GEM, *_buy2, *_moneyValue2, *_maxObj2);
    _tutorial->SetActive(type == FORGE_TYPE::NORMAL_SLOT && IsTaskPending(TUTORIAL_LIST::FORGE_UPGRADE));
}

const CostData* ForgeCellUI::NextCost(MONEY_TYPE track) const {
    const int level = UserManager::GetForgeLevel(_data->_type, track);
    const CostData* cost = _data->GetCost(track, level);
    // A track with a top level of 5 can sell at levels 0 to 4; at 5 this is null even if a cost is
    // found.
    return cost && level < _data->_data.at(track)._maxLevel ? cost : nullptr;
}

void ForgeCellUI::ShowTrack(MONEY_TYPE track, Button& buy, Text& price, Object& maxMark) const {
    const CostData* cost = NextCost(track);
    buy.SetInteractable(cost != nullptr);
    maxMark.SetActive(cost == nullptr);
    price.SetActive(cost != nullptr);
    if (cost) price.SetText(Util::IntToCommaString(cost->_cost));
}

void ForgeCellUI::LevelUp(MONEY_TYPE type) {
    // The tutorial's flasks are meant for a hero slot; spent elsewhere, they would leave its task undone.
    if (UserManager::GetCurrentTutorial() == TUTORIAL_LIST::FORGE_UPGRADE &&
        _data->_type != FORGE_TYPE::NORMAL_SLOT)
        return;
    const CostData* cost = NextCost(type);
    // The level is raised only after this line, so a finished track or a failed payment leaves it
    // as it was.
    if (!cost || !PayOrTell(type, cost->_cost)) return;

    UserManager::AddForgeLevel(_data->_type, type, 1);
    ApplyNewLevel();
    Owner().GetInParents<ForgeUI>()->ResetHand();
    _icon->Play(Motion::PUNCH);
    ResetValue();
}

// Carries the new level to what is already on screen, so it must follow AddForgeLevel. Kinds
// without a case get only the cell's own redraw.
void ForgeCellUI::ApplyNewLevel() const {
    switch (_data->_type) {
        case FORGE_TYPE::NORMAL_SLOT:
            if (TutorialUI* tutorial = PlayScene::TutorialUI())
                tutorial->TutorialCheck(TUTORIAL_LIST::FORGE_UPGRADE);
            break;
        case FORGE_TYPE::SPECIAL_SLOT:
            if (auto* collection = PopupManager::FindOpen<HeroUI>()) collection->ResetTeamIcon();
            if (auto* editor = PopupManager::FindOpen<TeamChangeUI>()) editor->ResetTeamIcon();
            break;
        case FORGE_TYPE::DASH_MAX:
            // This upgrade also hands out one dash at once, before the counter is refreshed.
            UserManager::IncreaseDashCount(1);
            PlayScene::ResetDashCount();
            break;
        case FORGE_TYPE::REFILL_MAX: PlayScene::ResetRefillCount(); break;
        default: break;
    }
}
