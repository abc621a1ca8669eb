/*
 * Hands out one day's share of a running package as a refill, mail and timer time. Nothing here
 * remembers the last delivery, so each call while the package runs gives another share, and the
 * caller decides how often that happens.
 */
#include "core/data/DataManager.h"
#include "screens/economy/shop/ShopUI.h"
#include "state/UserManager.h"

namespace {

constexpr int HERO_BOX_TOP_LEVEL = 9;

// False when the package does not run.
bool Deliver(const std::string& id, int64_t secondsLeft, TIMER_ITEM timedItem = TIMER_ITEM::AUTO_PLAY) {
    const ShopPackageData* package = DataManager::GetShopPackageData(id);
    // The time just bought must already be counted in `secondsLeft`, which is why a purchase
    // lengthens the ticket before it delivers.
    if (!package || secondsLeft <= 0) return false;
    UserManager::AddDailyRefill(package->_create);
    if (package->_dailyGem > 0) UserManager::AddMail("mail_" + id, REWARD_LIST::GEM, package->_dailyGem);
    if (package->_dailyAuto > 0) UserManager::AddTimerItem(timedItem, package->_dailyAuto);
    return true;
}

}  // namespace

void ShopUI::DailyRewardGemBox() {
    Deliver("gem_box", UserManager::RemainGemBoxTicket());
}

void ShopUI::DailyRewardBigBox() {
    Deliver("big_box", UserManager::RemainBigBoxTicket());
}

void ShopUI::DailyRewardAutoBox() {
    Deliver("auto_box", UserManager::RemainAutoBoxTicket());
}

void ShopUI::DailyRewardFast() {
    Deliver("fast_box", UserManager::RemainFastTicket(), TIMER_ITEM::FAST);
}

void ShopUI::DailyRewardHeroBox() {
    if (!Deliver("hero_box", UserManager::RemainHeroBoxTicket())) return;
    // Sends nine mails, numbered 1 to 9. The last argument is a level here, while in the gem mail
    // it is an amount.
    for (int level = 1; level <= HERO_BOX_TOP_LEVEL; ++level)
        UserManager::AddMail("mail_hero_box", REWARD_LIST::HERO, level);
}
