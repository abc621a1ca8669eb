/*
 * Shows a package, and grants and announces it once it is bought. SUBSCRIPTIONS links a package id
 * to the functions that lengthen it, read its remaining time and deliver a day's share, and both
 * the countdown and Subscribe go through it. PurchaseProcess grants the days and gems and saves
 * them, and PurchaseFinish later shows the result. Ad passes sit in the same package table, but
 * both steps forward them to ShopAdPassUI.
 */
#include "screens/economy/shop/ShopPackageUI.h"

#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "core/text/StringManager.h"
#include "platform/base/Log.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"
#include "screens/economy/boosters/CreateFastUI.h"
#include "screens/economy/shop/Checkout.h"
#include "screens/economy/shop/ShopAdPassUI.h"
#include "screens/economy/shop/ShopUI.h"
#include "screens/main/hud/MainUI.h"
#include "state/UserManager.h"

REGISTER_COMPONENT(ShopPackageUI);

namespace {

// The packages that deliver every day, and where the player's state keeps their ends.
struct Subscription {
    std::string_view id;
    void (*lengthen)(int64_t seconds);
    int64_t (*secondsLeft)();
    void (*deliver)();
};

// The functions of a row must concern the same ticket, because `deliver` checks the time that
// `lengthen` has extended. A package whose id is not listed has no countdown and no daily share.
constexpr Subscription SUBSCRIPTIONS[] = {
    {"gem_box", UserManager::AddGemBoxTicket, UserManager::RemainGemBoxTicket, ShopUI::DailyRewardGemBox},
    {"big_box", UserManager::AddBigBoxTicket, UserManager::RemainBigBoxTicket, ShopUI::DailyRewardBigBox},
    {"auto_box", UserManager::AddAutoBoxTicket, UserManager::RemainAutoBoxTicket, ShopUI::DailyRewardAutoBox},
    {"hero_box", UserManager::AddHeroBoxTicket, UserManager::RemainHeroBoxTicket, ShopUI::DailyRewardHeroBox},
    {"fast_box", UserManager::AddFastTicket, UserManager::RemainFastTicket, ShopUI::DailyRewardFast},
};

const Subscription* FindSubscription(std::string_view id) {
    const auto* found = std::ranges::find(SUBSCRIPTIONS, id, &Subscription::id);
    return found == std::end(SUBSCRIPTIONS) ? nullptr : found;
}

void AddBoughtTime(TIMER_ITEM item, int64_t seconds) {
    // Taken by reference, so the two writes below change the player's own timer: it is marked as
    // bought, and its advert count starts again from 0.
    TimerItemData& timer = UserManager::GetTimerItem(item);
    timer._currentType = TIMER_ITEM_TYPE::IAP;
    timer._adCount = 0;
    UserManager::AddTimerItem(item, seconds);
}

void Subscribe(const ShopPackageData& package) {
    const Subscription* subscription = FindSubscription(package._id);
    // A package that is no subscription gets no days, but PurchaseProcess still pays its gems.
    if (!subscription) return;
    // A package of 7 days gives 7 * 86400 = 604800 seconds.
    const int64_t seconds = package._day * Util::DAY_SECONDS;
    // Has to come before `deliver`, which gives nothing while the ticket has no time left.
    subscription->lengthen(seconds);

    MainUI* mainUI = PlayScene::GetMainUI();
    // These two packages also fill a timer for the whole period, besides their daily share. The
    // time is added even when there is no main screen to update.
    if (package._id == "fast_box") {
        AddBoughtTime(TIMER_ITEM::FAST, seconds);
        if (mainUI) mainUI->OnClickedFastUI(true);
        CreateFastUI::ResetUI();
    } else if (package._id == "auto_box") {
        AddBoughtTime(TIMER_ITEM::AUTO_PLAY, seconds);
        if (mainUI) mainUI->OnClickedAutoUI(true);
    }
    // The day of the purchase is the first.
    subscription->deliver();
}

}  // namespace

void ShopPackageUI::Bind(Binder& bind) {
    BIND_VALUE(_id);
    BIND_FIELD(_titleTxt);
    BIND_FIELD(_daysTxt);
    BIND_FIELD(_dailyGem);
    BIND_FIELD(_dailyAuto);
    BIND_FIELD(_dailyCreate);
    BIND_FIELD(_rewardGem);
    BIND_FIELD(_costTxt);
    BIND_FIELD(_remainTimeTxt);
    BIND_HANDLER(Buy);
}

void ShopPackageUI::OnShow() {
    _data = DataManager::GetShopPackageData(_id);
    if (!_data) return;
    _titleTxt->SetText(StringManager::GetString(_id + "_title"));
    _daysTxt->SetText(StringManager::Format("package_days", _data->_day));
    _dailyGem->SetText(Util::IntToCommaString(_data->_dailyGem));
    // `_dailyAuto` is added to a timer in seconds, so 1800 is shown as 30 minutes. The "auto_box"
    // package shows a fixed 24 instead.
    _dailyAuto->SetText(_id == "auto_box"
                            ? StringManager::Format("package_auto_box", "24")
                            : StringManager::Format("package_daily_auto", _data->_dailyAuto / 60));
    _dailyCreate->SetText(
        StringManager::Format("package_daily_create", Util::IntToCommaString(_data->_create)));
    _rewardGem->SetText(Util::IntToCommaString(_data->_gem));
    _costTxt->SetText(PriceText(*_data));
    Update();
}

void ShopPackageUI::Update() {
    const Subscription* subscription = FindSubscription(_id);
    // ShowRemainingTime shows its line from 0 upwards, so -1 hides it for a package without a
    // subscription.
    ShowRemainingTime(*_remainTimeTxt, subscription ? subscription->secondsLeft() : -1);
}

void ShopPackageUI::Buy() {
    if (_data) BuyProduct(_data->_tid);
}

bool ShopPackageUI::PurchaseProcess(const std::string& productID, const PopupCallback& callback) {
    const ShopPackageData* package = DataManager::GetShopPackageDataByProductID(productID);
    if (!package) return false;
    Log::Info("shop package process : {}", productID);
    // A pass makes its own grant, saves and callback, so it has to leave here before the steps
    // below do the same again.
    if (ShopAdPassUI::IsPass(*package)) return ShopAdPassUI::PurchaseProcess(productID, callback);

    Subscribe(*package);
    UserManager::AddMoney(MONEY_TYPE::GEM, package->_gem);
    // Comes last, so that both saves hold the days as well as the gems.
    SaveProductGrant(callback);
    return true;
}

bool ShopPackageUI::PurchaseFinish(const std::string& productID) {
    const ShopPackageData* package = DataManager::GetShopPackageDataByProductID(productID);
    if (!package) return false;
    if (ShopAdPassUI::IsPass(*package)) return ShopAdPassUI::PurchaseFinish(productID);
    // Ends with its popup closed and skips the reward window, so its gems are granted without a
    // reward line.
    if (package->_id == "fast_box") {
        CreateFastUI::ClosePopup();
        return true;
    }

    Log::Info("shop package finish : {}", productID);
    PopupManager::ClearReward();
    // An amount of 0 gets no line, so the window lists only what the package contains.
    if (package->_gem > 0) PopupManager::AddReward(REWARD_LIST::GEM, package->_gem);
    if (package->_auto > 0) PopupManager::AddReward(REWARD_LIST::AUTO_PLAY, Saturate(package->_auto));
    if (package->_dailyAuto > 0) PopupManager::AddReward(REWARD_LIST::AUTO_PLAY, package->_dailyAuto);
    PopupManager::RewardPopup();
    return true;
}
