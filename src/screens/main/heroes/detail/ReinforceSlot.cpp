/*
 * Draws one reinforcement slot of a hero. Show fills in the stat's title and its gain at a given
 * level and at the next. ShowOffer looks up the player's level and the price, calls Show, and then
 * adds the buying part.
 */
#include "screens/main/heroes/detail/ReinforceSlot.h"

#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/text/StringManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/common/StatFigure.h"
#include "screens/main/heroes/HeroGrowth.h"
#include "state/UserManager.h"

REGISTER_COMPONENT(ReinforceSlot);

namespace {

std::string Gain(UPGRADE_TYPE stat, int level) {
    // The gain grows in step with the level: a _reinValue of 0.5 at level 4 makes 2, which is then
    // turned into points.
    const float amount = DataManager::GetUpgradeData(stat)->_reinValue * static_cast<float>(level);
    return StringManager::Format("rein_info", StatFigure::Decimal(StatFigure::Points(stat, amount)));
}

}  // namespace

void ReinforceSlot::Bind(Binder& bind) {
    BIND_FIELD(_statImg);
    BIND_FIELD(_reinforceTitle);
    BIND_FIELD(_reinforceInfo1);
    BIND_FIELD(_reinforceInfo2);
    // ShowOffer alone uses these fields, so a template that needs only Show can omit them.
    BIND_OPTIONAL_FIELD(_reinforceLevel);
    BIND_OPTIONAL_FIELD(_buyButton);
    BIND_OPTIONAL_FIELD(_stoneAttribute);
    BIND_OPTIONAL_FIELD(_reinforceCost);
    BIND_OPTIONAL_FIELD(_reinforceDisable);
}

void ReinforceSlot::Show(const HeroData& hero, int slot, int level) {
    const UPGRADE_TYPE stat = hero._reinforcement.at(slot);
    const std::string title = slot == HeroGrowth::TEAM_SLOT ? "rein_title_team_" : "rein_title_";
    _statImg->SetSprite("Image/Icon/stat_" + LowerEnumName(stat));
    _reinforceTitle->SetText(StringManager::GetString(title + LowerEnumName(stat)));
    _reinforceInfo1->SetText(Gain(stat, level));
    // At the largest int the level stays put instead of overflowing, and both texts then match.
    _reinforceInfo2->SetText(Gain(stat, SaturatingAdd(level, 1)));
}

void ReinforceSlot::ShowOffer(const HeroData& hero, int slot) {
    const int level = HeroGrowth::SlotLevel(hero, slot);
    const int price = HeroGrowth::SlotPrice(hero, slot);
    // With 2 open slots, slots 0 and 1 can be bought. A closed slot still gets its level and
    // price, but its button is hidden.
    const bool open = slot < HeroGrowth::OpenSlots(hero);
    Show(hero, slot, level);
    _reinforceLevel->SetText(Util::IntToCommaString(level));
    _stoneAttribute->SetSprite("Image/Icon/drink_" + LowerEnumName(hero._attribute));
    _reinforceCost->SetText(Util::IntToCommaString(price));
    _buyButton->SetActive(open);
    // Having exactly the price is enough to keep the button from turning grey.
    _buyButton->SetGrey(UserManager::GetStone(hero._attribute) < price);
    _reinforceDisable->SetActive(!open);
}

void ReinforceSlot::Celebrate() {
    _statImg->Play(Motion::PUNCH);
}
