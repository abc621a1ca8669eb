/*
 * Shows one drink with its stats and raises its level for coins. Initialize works out everything
 * on display from the drink's current level and keeps the price in _cost. LevelUp charges that
 * price and calls Initialize again for the next level. An open EnergyDrinkUI is redrawn after each
 * level-up, and its hand is reset on closing.
 */
#include "screens/economy/energy/EnergyDetailUI.h"

#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "core/text/StringManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/ProgressBar.h"
#include "platform/ui/widgets/Text.h"
#include "screens/common/StatFigure.h"
#include "screens/common/TutorialHints.h"
#include "screens/economy/energy/EnergyDrinkUI.h"

REGISTER_COMPONENT(EnergyDetailUI);

void EnergyDetailUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_icon);
    BIND_FIELD(_starIcon);
    BIND_FIELD(_lvTxt);
    BIND_FIELD(_countTxt);
    BIND_FIELD(_nameTxt);
    BIND_FIELD(_statTxt);
    BIND_FIELD(_moneyTxt);
    BIND_FIELD(_filledImg);
    BIND_FIELD(_lvBtn);
    BIND_FIELD(_hand);
    BIND_FIELD(_closeHand);
    BIND_HANDLER(LevelUp);
}

void EnergyDetailUI::Initialize(ATTRIBUTE_TYPE attribute, UPGRADE_TYPE upgrade, int star) {
    _drink = {attribute, upgrade, star};
    const EnergyData& data = _drink.Data();
    const int level = _drink.Level();
    const auto statAt = [&](int at) {
        // Level 1 has the plain value, as nothing is added yet. With a value of 10 and 2 more for
        // each level, level 3 gives 14 before it is turned into points.
        return StatFigure::Percent(
            StatFigure::Points(upgrade, data._value + data._valueAdd * static_cast<float>(at - 1)));
    };
    // With a cost of 100 and 50 more for each level, going up from level 3 costs 100 + 50 * 2 =
    // 200. The sum saturates, since a price that wrapped to a negative number would pass the coin
    // check.
    _cost = SaturatingAdd(data._cost, SaturatingMultiply(data._costAdd, level - 1));

    _drink.Show(*_icon, *_starIcon, *_lvTxt, *_countTxt, *_filledImg);
    _nameTxt->SetText(
        StringManager::GetString(LowerEnumName(attribute) + "_" + LowerEnumName(upgrade) + "_drink"));
    _statTxt->SetText(StringManager::Format("energy_stat", statAt(level), statAt(level + 1)));
    _moneyTxt->SetText(Util::IntToCommaString(_cost));
    // The button depends on the drinks alone; a lack of coins is told when it is pressed.
    _lvBtn->SetInteractable(_drink.HasEnoughForLevel());
    _hand->SetActive(_drink.HasEnoughForLevel() && _drink.IsTutorialTask());
    _closeHand->SetActive(IsTaskDone(TUTORIAL_LIST::ENERGY_DRINK_UPGRADE));
}

void EnergyDetailUI::LevelUp() {
    // Both checks come before any coin is taken, so a refused level-up costs nothing.
    if (UserManager::GetMoney(MONEY_TYPE::COIN) < _cost) return PopupManager::OKPopup("coin_empty");
    if (!_drink.HasEnoughForLevel()) return PopupManager::OKPopup("drink_empty");

    UserManager::UseMoney(MONEY_TYPE::COIN, _cost);
    UserManager::AddEnergyDrinkLevel(_drink._attribute, _drink._upgrade, _drink._star);
    // The tutorial is told before the redraw, because Initialize sets both hands by its progress.
    if (TutorialUI* tutorial = PlayScene::TutorialUI())
        tutorial->TutorialCheck(TUTORIAL_LIST::ENERGY_DRINK_UPGRADE);
    Initialize(_drink._attribute, _drink._upgrade, _drink._star);
    _icon->Play(Motion::PUNCH);
    if (auto* overview = PopupManager::FindOpen<EnergyDrinkUI>()) overview->Initialize();
}

void EnergyDetailUI::Close() {
    if (auto* overview = PopupManager::FindOpen<EnergyDrinkUI>()) overview->ResetHand();
    PopupBase::Close();
}
