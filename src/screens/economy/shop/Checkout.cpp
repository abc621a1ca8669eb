/*
 * Carries a purchase priced in money from the button to its result, and holds the helpers that the
 * shop's cells share. BuyProduct raises the loading overlay and calls ShopUI::PurchaseProcess,
 * which offers the product id to one family after another until one accepts it. That family
 * grants, saves and then calls back. The callback runs ShopUI::PurchaseFinish, which lowers the
 * overlay and lets the family that knows the product show the result.
 */
#include "screens/economy/shop/Checkout.h"

#include "battle/ObjectManager.h"
#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "core/text/StringManager.h"
#include "platform/base/Log.h"
#include "platform/services/Settings.h"
#include "platform/ui/widgets/Text.h"
#include "screens/economy/shop/ShopMoneyCellUI.h"
#include "screens/economy/shop/ShopPackageUI.h"
#include "screens/economy/shop/ShopStarterPack.h"
#include "screens/economy/shop/ShopUI.h"
#include "state/UserManager.h"

namespace {

constexpr int HERO_LIMIT = 50;

// This edition takes no payment, so its store sells nothing; the sandbox approves every purchase at once.
bool StoreSells() {
    const std::string& store = Settings::Get("store");
    // Another value is logged and then treated like "none".
    if (store != "none" && store != "sandbox")
        Log::Warning("the store '{}' is neither none nor sandbox", store);
    return store == "sandbox";
}

void ShowFailure() {
    PopupManager::DisableLoadingUI();
    PopupManager::OKPopup("shop_failure");
}

}  // namespace

void ShopUI::PurchaseProcess(const std::string& productID, const PopupCallback& callback) {
    Log::Info("shop process : {}", productID);
    // The rows that are not sold for money have no product id, and an empty one would find them.
    const bool granted = !productID.empty() && (ShopMoneyCellUI::PurchaseProcess(productID, callback) ||
                                                ShopPackageUI::PurchaseProcess(productID, callback) ||
                                                ShopStarterPack::PurchaseProcess(productID, callback));
    // True means only that a family has taken the product on; the callback follows once its saves
    // are done.
    if (granted) return;
    Log::Error("shop process failure");
    ShowFailure();
}

void ShopUI::PurchaseFinish(const std::string& productID) {
    if (productID.empty()) return ShowFailure();
    PopupManager::DisableLoadingUI();
    Log::Info("shop finish : {}", productID);
    // The families are asked in the same order as for the grant, so the one that granted the
    // product also shows it.
    const bool shown = ShopMoneyCellUI::PurchaseFinish(productID) ||
                       ShopPackageUI::PurchaseFinish(productID) || ShopStarterPack::PurchaseFinish(productID);
    if (!shown) Log::Error("shop finish failure");
}

void BuyProduct(const std::string& productID) {
    if (!StoreSells()) return PopupManager::OKPopup("shop_unavailable");
    PopupManager::EnableLoadingUI();
    // The id is copied into the callback, which may run after the caller's string has gone.
    ShopUI::PurchaseProcess(productID, [productID](bool granted) {
        if (granted) ShopUI::PurchaseFinish(productID);
    });
}

void ConfirmPurchase(const std::string& what, const std::string& price, std::function<void()> confirmed) {
    // `confirmed` runs when the player answers, after this call has returned, so it must not refer
    // to the caller's locals.
    PopupManager::OKCancelPopup(StringManager::Format("shop_ask", what, price),
                                [confirmed = std::move(confirmed)](bool ok) {
                                    if (ok) confirmed();
                                });
}

std::string PriceWords(COST_TYPE costType, int cost) {
    return StringManager::Format("shop_price_" + LowerEnumName(costType), cost);
}

bool HasRoomForHeroes() {
    // 30 heroes on the field and 19 in the queue make 49, which passes; 50 is refused.
    const bool hasRoom =
        std::ssize(ObjectManager::GetHeroList()) + UserManager::GetScountHeroCount() < HERO_LIMIT;
    if (!hasRoom) PopupManager::OKPopup("hero_limit");
    return hasRoom;
}

MONEY_TYPE CurrencyOf(const ShopProduct& product) {
    // Matched by name, so the two enums need not share their order or values. A cost type without
    // a namesake counts as gems.
    return ParseEnum<MONEY_TYPE>(EnumName(product._costType)).value_or(MONEY_TYPE::GEM);
}

void QueueHeroes(const std::string& id, int count) {
    const HeroData* hero = DataManager::GetHeroData(id);
    // An unknown id or a count of 0 queues nothing.
    for (int i = 0; hero && i < count; ++i) UserManager::AddScoutHero(hero);
}

void SaveGrant(std::function<void()> saved) {
    // The first save is made before the backend is asked, so it does not wait for the answer.
    UserManager::Save();
    UserManager::SaveServer(std::move(saved));
}

void SaveProductGrant(PopupCallback callback) {
    SaveGrant([callback = std::move(callback)] {
        PopupManager::EnableLoadingUI();
        callback(true);
    });
}

void AddHeroReward(const std::string& id, int count) {
    const HeroData* hero = DataManager::GetHeroData(id);
    if (hero && count > 0) PopupManager::AddReward(REWARD_LIST::HERO, count, hero->_attribute, id);
}

std::string PriceText(const ShopProduct& product) {
    return product._costType == COST_TYPE::MONEY ? product.GetDisplayCost()
                                                 : Util::IntToCommaString(product._cost);
}

void ShowRemainingTime(Text& text, int64_t seconds) {
    // The whole parent is switched, so it should hold nothing but this line. Exactly 0 seconds
    // still shows, and a negative value hides it. For example, 90061 seconds split into 1 day and
    // 3661 seconds, which is 1 hour, 1 minute and 1 second.
    text.Owner().Parent()->SetActive(seconds >= 0);
    const int64_t days = seconds / Util::DAY_SECONDS;
    text.SetText((days > 0 ? StringManager::Format("time_day", days) + " " : "") +
                 Util::TimeToStringHMS(seconds % Util::DAY_SECONDS));
}
