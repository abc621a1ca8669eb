/*
 * Looks up one kind of drink for the screens that show it. The struct holds only the key of
 * element, upgrade and stars; level and count are fetched from UserManager on each call, so a
 * Drink that is kept across a level-up still gives current figures.
 */
#include "screens/economy/energy/Drink.h"

#include <fmt/core.h>

#include "core/data/DataManager.h"
#include "core/text/StringManager.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/ProgressBar.h"
#include "platform/ui/widgets/Text.h"
#include "screens/common/TutorialHints.h"

const EnergyData& Drink::Data() const {
    // The table must have a row for this upgrade and star. The element plays no part, so all
    // elements share their costs and values.
    return *DataManager::GetEnergyData(_upgrade, _star);
}

int Drink::Level() const {
    return UserManager::GetEnergyDrinkLevel(_attribute, _upgrade, _star);
}

int Drink::Count() const {
    return UserManager::GetEnergyDrinkCount(_attribute, _upgrade, _star);
}

bool Drink::HasEnoughForLevel() const {
    return Count() >= Data()._upgradeCost;
}

bool Drink::IsTutorialTask() const {
    constexpr Drink BASIC{ATTRIBUTE_TYPE::NORMAL, UPGRADE_TYPE::POWER, 1};
    return *this == BASIC && IsTaskPending(TUTORIAL_LIST::ENERGY_DRINK_UPGRADE);
}

void Drink::Show(Image& icon, Image& stars, Text& level, Text& count, ProgressBar& progress) const {
    const int needed = Data()._upgradeCost;
    icon.SetSprite("Image/Icon/drug_" + LowerEnumName(_attribute));
    stars.SetSprite(fmt::format("Image/Icon/star_{}", _star));
    level.SetText(StringManager::Format("level", Level()));
    count.SetText(StringManager::Format("drink_count", Count(), needed));
    // With 3 of 10 the bar stands at 0.3, and with 12 of 10 at 1. A cost of zero counts as enough,
    // so it is never divided by.
    progress.SetValue(HasEnoughForLevel() ? 1 : static_cast<float>(Count()) / static_cast<float>(needed));
}
