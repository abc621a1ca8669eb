/*
 * Runs the screen of one owned kind, with _data and _star holding the kind and the chosen star.
 * OnClickedIcon changes the star and redraws only what depends on it, while a level-up,
 * reinforcement, reset or evolution goes through HeroGrowth and then calls ResetData for the whole
 * screen. Level-up and reinforcement repeat while their buttons are held. Reset and evolution
 * first ask in a popup, whose callback does the work.
 */
#include "screens/main/heroes/detail/HeroDetailUI.h"

#include "battle/PlayManager.h"
#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "core/text/StringManager.h"
#include "core/widgets/HeroPortrait.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"
#include "screens/main/heroes/HeroText.h"
#include "screens/main/heroes/collection/HeroUI.h"
#include "screens/main/heroes/detail/DrinkRestUI.h"
#include "screens/main/heroes/detail/HeroProfile.h"
#include "screens/main/heroes/detail/HeroStatSheet.h"
#include "screens/main/heroes/detail/ReinforceSlot.h"
#include "screens/main/heroes/evolution/EvolutionUI.h"
#include "screens/main/heroes/evolution/EvolveUI.h"
#include "screens/main/heroes/evolution/SoulChargeUI.h"
#include "screens/main/reveal/EvolveResultUI.h"
#include "screens/main/team/TeamChangeUI.h"
#include "screens/main/tutorial/TutorialUI.h"
#include "state/UserManager.h"

REGISTER_COMPONENT(HeroDetailUI);

void HeroDetailUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_profile);
    BIND_FIELD(_stats);
    BIND_FIELD(_currentStarImg);
    BIND_FIELD(_lockToggle);
    BIND_FIELD(_lockImg);
    BIND_FIELD(_levelTxt);
    BIND_FIELD(_powerValue);
    BIND_FIELD(_moneyValue);
    BIND_FIELD(_tabImg);
    BIND_FIELD(_newImg);
    BIND_FIELD(_evolutionTab);
    BIND_FIELD(_copyIcon);
    BIND_FIELD(_count);
    BIND_FIELD(_select);
    BIND_FIELD(_evolutionMoney);
    BIND_FIELD(_reinforcementTab);
    BIND_FIELD(_stoneCount);
    BIND_FIELD(_reinforceCount);
    BIND_FIELD(_slots);
    BIND_HANDLER(OnClickedIcon);
    BIND_HANDLER(EvolutionTab);
    BIND_HANDLER(ReinforcementTab);
    BIND_HANDLER(InfoClick);
    BIND_HANDLER(LockToggle);
    BIND_HANDLER(LevelUp);
    BIND_HANDLER(OnClickedDownLevel);
    BIND_HANDLER(OnClickedUpLevel);
    BIND_HANDLER(Reinforcement);
    BIND_HANDLER(OnClickedDownRein);
    BIND_HANDLER(OnClickedUpRein);
    BIND_HANDLER(ResetHero);
    BIND_HANDLER(Evolution);
}

void HeroDetailUI::Close() {
    PopupBase::Close();
    // This screen can also be open without the collection, so the result may be null.
    if (auto* collection = PopupManager::FindOpen<HeroUI>()) collection->SpecialTab();
}

void HeroDetailUI::Initialize(const HeroData& data, int star) {
    // After a damaged save, a team may name a kind that the collection has lost.
    const UserHeroData* owned = UserManager::GetUserHero(data._id);
    if (!owned) return Close();
    // Set before the redraws, which read both. This point is reached only with a record of the
    // kind, which DrawReinforcement and LockToggle count on.
    _data = &data;
    _star = star;
    _profile->Show(data);
    ShowLock(owned->_lock);
    ResetData();
    EvolutionTab();
}

void HeroDetailUI::ResetData() {
    _levelTxt->SetText(HeroText::Level(HeroGrowth::Level(*_data)));
    _moneyValue->SetText(Util::IntToCommaString(PlayManager::LevelCoin(_data)));
    ResetStat();
    DrawCopies();
    DrawReinforcement();
    ResetNew();
}

void HeroDetailUI::ResetStat() {
    // Index i stands for star FIRST_STAR + i: when FIRST_STAR + 2 is shown, only _select[2] is
    // active.
    for (int i = 0; i < HeroGrowth::STAR_COUNT; ++i)
        _select[i]->SetActive(HeroGrowth::FIRST_STAR + i == _star);
    _currentStarImg->SetSprite(HeroText::StarIcon(_star));
    _powerValue->SetText(StringManager::Format("all_power_text", HeroText::Power(*_data, _star)));
    _evolutionMoney->SetText(Util::IntToCommaString(HeroGrowth::EvolutionPrice(*_data, _star)));
    _stats->Show(*_data, _star);
}

void HeroDetailUI::ResetNew() {
    // Asks about the kind as a whole, not the shown star, so the badge can be on while this
    // class's own HasCopiesToEvolve says no.
    _newImg[0]->SetActive(HeroGrowth::HasCopiesToEvolve(*_data));
    _newImg[1]->SetActive(HeroGrowth::CanReinforce(*_data));
}

void HeroDetailUI::DrawCopies() {
    for (int i = 0; i < HeroGrowth::STAR_COUNT; ++i) {
        const int star = HeroGrowth::FIRST_STAR + i;
        const int copies = HeroGrowth::Copies(*_data, star);
        // A star without copies keeps its place, with an empty icon and its count still written.
        if (copies > 0) {
            _copyIcon[i]->Show(*_data, star);
        } else {
            _copyIcon[i]->ShowEmpty();
        }
        _count[i]->SetText(HeroText::Copies(copies));
    }
}

void HeroDetailUI::DrawReinforcement() {
    for (const ATTRIBUTE_TYPE element : EnumValues<ATTRIBUTE_TYPE>()) {
        _stoneCount[element]->SetText(Util::IntToCommaString(UserManager::GetStone(element)));
    }
    // The levels of all upgrade stats are added up in 64 bits, so a sum beyond the range of int
    // does not overflow.
    int64_t total = 0;
    for (const UPGRADE_TYPE stat : EnumValues<UPGRADE_TYPE>()) {
        total += UserManager::GetUserHero(_data->_id)->_upgrade._upgradeDic[stat];
    }
    _reinforceCount->SetText(Util::IntToCommaString(total));
    for (int slot = 0; slot < HeroGrowth::SLOT_COUNT; ++slot) _slots[slot]->ShowOffer(*_data, slot);
}

void HeroDetailUI::OnClickedIcon(int star) {
    // A star without copies cannot be chosen, and the shown star stays as it was.
    if (HeroGrowth::Copies(*_data, star) <= 0) return PopupManager::OKPopup("dont_have_hero");
    _star = star;
    // Enough for a change of star, since the copies, stones and slots are drawn without regard to
    // it.
    ResetStat();
}

void HeroDetailUI::EvolutionTab() {
    ShowTab(_evolutionTab);
}

void HeroDetailUI::ReinforcementTab() {
    ShowTab(_reinforcementTab);
}

void HeroDetailUI::ShowTab(const Object* tab) {
    // The order must match _tabImg: 0 is evolution, 1 is reinforcement. Panels are compared by
    // address, so the one passed in is shown and the other hidden.
    const std::array panels{_evolutionTab, _reinforcementTab};
    for (size_t i = 0; i < panels.size(); ++i) {
        panels[i]->SetActive(panels[i] == tab);
        _tabImg[i]->SetSprite(panels[i] == tab ? "Image/Icon/tab2_on" : "Image/Icon/tab2_off");
    }
}

void HeroDetailUI::InfoClick() {
    _profile->ToggleInfo();
}

void HeroDetailUI::LockToggle(bool locked) {
    UserManager::GetUserHero(_data->_id)->_lock = locked;
    ShowLock(locked);
}

void HeroDetailUI::ShowLock(bool locked) {
    _lockToggle->SetOn(locked);
    _lockImg->SetSprite(locked ? "Image/Icon/lock_true" : "Image/Icon/lock_false");
}

void HeroDetailUI::LevelUp() {
    // A refusal ends the hold and leaves early, so no failed purchase is counted or animated.
    if (!HeroGrowth::BuyLevel(*_data)) return _levelHold.End();
    HeroGrowth::CountLevelUp(*_data);
    ResetData();
    _levelTxt->Play(Motion::PUNCH);
    PlayScene::TutorialUI()->TutorialCheck(TUTORIAL_LIST::SPECIAL_UPGRADE, HeroGrowth::Level(*_data));
}

void HeroDetailUI::OnClickedDownLevel() {
    _levelHold.Begin(*this, [this] { LevelUp(); });
}

void HeroDetailUI::Reinforcement(int slot) {
    if (!HeroGrowth::Reinforce(*_data, slot)) return _reinHold.End();
    _slots.at(slot)->Celebrate();
    ResetData();
}

void HeroDetailUI::OnClickedDownRein(int slot) {
    // The slot is captured by value, because the repeats run after this handler has returned.
    _reinHold.Begin(*this, [this, slot] { Reinforcement(slot); });
}

void HeroDetailUI::ResetHero() {
    const int stones = HeroGrowth::StoneRefund(*_data);
    // Only stones decide here: a kind with levels but no stone refund is not offered a reset.
    if (stones == 0) return PopupManager::OKPopup("hero_not_reinforecement");

    auto* question = PopupManager::Popup<DrinkRestUI>("UI/DrinkRestUI");
    // Both refunds are worked out before HeroGrowth::Reset, which runs only after DrinkRestUI has
    // paid them out.
    question->Initialize(_data->_attribute, HeroGrowth::CoinRefund(*_data), stones,
                         [this, question](bool paid) {
                             if (!paid) return;
                             HeroGrowth::Reset(*_data);
                             question->Close();
                             ResetData();
                         });
}

void HeroDetailUI::Evolution() {
    // If one condition fails, the player gets the explanation instead of the question: no higher
    // star, too few copies or too few soul stones.
    const bool possible =
        _star < HeroGrowth::LAST_STAR && HasCopiesToEvolve() &&
        UserManager::GetMoney(MONEY_TYPE::SOUL_STONE) >= HeroGrowth::EvolutionPrice(*_data, _star);
    if (!possible) return ExplainEvolution();
    PopupManager::Popup<EvolveUI>("UI/EvolveUI")->Initialize(*_data, _star, [this](bool confirmed) {
        if (confirmed) Evolve();
    });
}

bool HeroDetailUI::HasCopiesToEvolve() const {
    // If a star needs 3 copies, 3 will do and 2 will not.
    return HeroGrowth::Copies(*_data, _star) >= HeroGrowth::CopiesToEvolve(_star);
}

void HeroDetailUI::ExplainEvolution() {
    PopupManager::Popup<EvolutionUI>("UI/EvolutionUI")
        ->Initialize(*_data, _star, HeroGrowth::CopiesToEvolve(_star),
                     HeroGrowth::EvolutionPrice(*_data, _star));
}

void HeroDetailUI::Evolve() {
    // The question leads to the soul exchange, where the copies may have gone meanwhile.
    if (!HasCopiesToEvolve()) return ExplainEvolution();
    // Copies are checked before paying, so no soul stones go on an evolution that cannot happen.
    // Payment in turn precedes HeroGrowth::Evolve, so when it fails the copies stay and the player
    // is led to the soul charge, whose callback redraws this screen.
    if (!UserManager::UseMoney(MONEY_TYPE::SOUL_STONE, HeroGrowth::EvolutionPrice(*_data, _star))) {
        return PopupManager::Popup<SoulChargeUI>("UI/SoulChargeUI")->Initialize([this] { ResetData(); });
    }
    HeroGrowth::Evolve(*_data, _star);
    // An open team editor draws its own list and icons, so it is told once the copies have
    // changed.
    if (auto* editor = PopupManager::FindOpen<TeamChangeUI>()) {
        editor->ResetSort();
        editor->ResetTeamIcon();
    }
    ResetData();
    // The screen stays at the star evolved from, even if its copies are used up, while the result
    // shows the next one: from star 3 it shows 4.
    PopupManager::Popup<EvolveResultUI>("UI/EvolveResultUI")->Initialize(_data->_id, _star + 1, {});
}
