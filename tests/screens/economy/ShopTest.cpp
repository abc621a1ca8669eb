/*
 * Buys from the shop's tabs by scripted taps and compares the gain with what the data tables
 * promise. The fixture picks the sandbox store, begins a veteran game and leaves the menu open, so
 * a test goes on by opening a tab. Balances and queued heroes pile up within a test, which is why
 * the checks mostly compare a reading before a purchase with one after it.
 */
#include "core/Util.h"
#include "core/data/DataManager.h"
#include "screens/economy/shop/Checkout.h"
#include "support/PlayTest.h"

namespace {

class ShopTest : public PlayTest {
protected:
    ShopTest() {
        Play("setting store sandbox");
        BeginVeteran(1, 1);
        Play("tap MainUI::OnClickedMenuUI");
    }

    void Open(const std::string& tab) { Play("tap MenuUI::OnClickedShopUI\ntap ShopUI::" + tab); }

    // Buys from the Nth cell of a kind and takes the reward.
    void Buy(const char* cell, int number, bool asks = false) {
        // Cells count from 1. Set asks for a purchase that first puts up a confirmation box, or
        // the reward popup awaited below won't come.
        Play(fmt::format("tap {}::Buy #{}", cell, number));
        if (asks) Play("tap OkCancelUI::OnClickOK");
        Play("within 1 popups contains UI/GetUI\nexpect loading == false\nback");
    }

    static int Gems() { return Money(MONEY_TYPE::GEM); }
    static int Queued() { return UserManager::GetScountHeroCount(); }
};

// Buys each bundle twice running. One sold for money with 100 plus 20 bonus pays 240, then 120;
// one sold for gems pays 120 both times.
TEST_F(ShopTest, EveryBundlePaysItsAmountAndOnlyAFirstMoneyPurchaseDoubles) {
    Open("MoneyTab");
    int number = 0;
    for (const ShopData& bundle : DataManager::GetShopList()) {
        const bool forMoney = bundle._costType == COST_TYPE::MONEY;
        ++number;
        for (const int factor : {forMoney ? 2 : 1, 1}) {
            const int before = Money(bundle._type), gems = Gems();
            PlayManager::SetStageStart(false);
            Buy("ShopMoneyCellUI", number, !forMoney);
            EXPECT_EQ(Money(bundle._type) - before, (bundle._origin + bundle._bonus) * factor) << bundle._id;
            EXPECT_TRUE(forMoney || Gems() == gems - bundle._cost) << bundle._id;
        }
    }
}

TEST_F(ShopTest, EveryHeroPackChargesItsOwnCurrencyAndStopsAtFiftyHeroes) {
    Open("DefaultTab");
    PlayManager::SetStageStart(false);
    // This refusal has to come before the loop, which hands out the price of each pack itself.
    Play(
        "tap ShopDefaultUI::Buy #5\ntap OkCancelUI::OnClickOK\nwithin 1 text contains enough weapon "
        "parts\nback\nwait 0.4");
    EXPECT_EQ(Queued(), 0);

    int number = 0;
    for (const ShopDefaultData& pack : DataManager::GetShopDefaultData()) {
        const int before = Queued();
        // One unit above the price must leave exactly 1, so a wrong amount or a charge to another
        // currency shows up.
        UserManager::SetMoney(CurrencyOf(pack), pack._cost + 1);
        Buy("ShopDefaultUI", ++number, true);
        EXPECT_EQ(Money(CurrencyOf(pack)), 1) << pack._id;
        EXPECT_EQ(Queued() - before, pack._count + pack._bonusCount) << pack._id;
    }

    // Queued heroes and those on the field count together: with 12 queued and 8 on the field, 30
    // more make 50. The cast keeps the subtraction signed.
    QueueHeroes("normal_1", 50 - Queued() - static_cast<int>(ObjectManager::GetHeroList().size()));
    Play("tap ShopDefaultUI::Buy #1\nexpect text contains too crowded");
}

TEST_F(ShopTest, StarterAndTimePacksAreSoldOnce) {
    Open("PackTab");
    int number = 0;
    for (const ShopStarterData& pack : DataManager::GetShopStarterData()) {
        const int gems = Gems(), queued = Queued();
        Buy("ShopStarterPack", ++number);
        EXPECT_EQ(Gems() - gems, pack._gem) << pack._id;
        EXPECT_EQ(Queued() - queued, pack._normal + pack._special) << pack._id;
    }
    // A sold pack stays in its place, disabled, until the tab is opened again. The loop's rising
    // cell number relies on that.
    Play(
        "expect ShopStarterPack::Buy == disabled\ntap ShopUI::PackTab\nexpect ShopStarterPack::Buy == "
        "absent");
}

TEST_F(ShopTest, APackageDeliversOnEveryDayThatItRunsAndNoMore) {
    Play("clock 2027-01-05T00:00:00Z\nwithin 10 save.default.daily_time == 63934704000");
    PopupManager::ResetAll();
    Open("PackTab");
    Buy("ShopPackageUI", 2);
    const ShopPackageData& package = *DataManager::GetShopPackageData("gem_box");
    EXPECT_EQ(UserManager::GetMail().size(), 1);

    // The purchase brings the first mail. For a 30-day package the loop passes 32 days: 29 bring
    // the rest and the last three must add nothing.
    for (int day = 0; day < package._day + 2; ++day) {
        // Waiting for the saved day to move on keeps two clock jumps from running into one.
        Play("remember day save.default.daily_time\nclock +86400\nwithin 10 save.default.daily_time > $day");
    }
    EXPECT_EQ(std::ssize(UserManager::GetMail()), package._day);
}

TEST_F(ShopTest, TheOtherPackagesAndThePassesTakeEffectAtOnce) {
    Open("PackTab");
    for (const int number : {1, 3, 4}) Buy("ShopPackageUI", number);
    EXPECT_EQ(UserManager::GetTimerItem(TIMER_ITEM::AUTO_PLAY)._currentType, TIMER_ITEM_TYPE::IAP);
    EXPECT_GT(UserManager::RemainBigBoxTicket(), 0);
    EXPECT_EQ(std::ranges::count(UserManager::GetMail(), REWARD_LIST::HERO, &MailData::_reward), 9);

    // The passes bypass Buy, which would wait for a reward popup.
    Play("tap ShopAdPassUI::Buy #1\nwithin 1 loading == false");
    EXPECT_TRUE(UserManager::HasAdPass() && !UserManager::GetAdRewardUnlimited());
    Play(
        "tap ShopAdPassUI::Buy #2\nwithin 1 loading == false\ntap ShopUI::PackTab\nexpect ShopAdPassUI::Buy "
        "== absent");
}

TEST_F(ShopTest, ALegendOfferIsSoldOnceAndNotAfterItsEnd) {
    UserManager::AddLegendOffer("legend_1");
    UserManager::AddLegendOffer("legend_2");
    const int price = DataManager::GetEtcAmount("legend_offer");
    UserManager::SetMoney(MONEY_TYPE::GEM, 2 * price);
    Open("PackTab");

    Buy("ShopLegendUI", 1, true);
    EXPECT_EQ(Gems(), price);
    EXPECT_GT(UserManager::GetStone(ATTRIBUTE_TYPE::FROST), 0);
    // A single remaining button also makes the tap without a number below unambiguous.
    ASSERT_EQ(drive::Finger::Controls("ShopLegendUI::Buy").size(), 1);

    Play("tap ShopLegendUI::Buy");
    // The offer ends while its confirmation box is open. Gems for a second purchase are still
    // there, so an unchanged balance means that the late OK was refused, not that money was short.
    UserManager::RemoveLegendOffer(UserManager::GetLegendOffer().front());
    Play("tap OkCancelUI::OnClickOK\nwait 1");
    EXPECT_EQ(Gems(), price);
    EXPECT_EQ(Queued(), 1);
}

TEST_F(ShopTest, AnUnknownOrEmptyProductGrantsNothingAndSaysSo) {
    const int coins = Coins();
    for (const char* product : {"", "nothing"}) {
        BuyProduct(product);
        Play("expect loading == false\nexpect text contains not available\nback\nwait 0.4");
    }
    EXPECT_EQ(Coins(), coins);
}

TEST_F(ShopTest, RewardLinesSurviveATreasureBoxDuringTheSave) {
    UserManager::SetMoney(MONEY_TYPE::COIN, 1000000);
    Open("DefaultTab");
    Play("tap ShopDefaultUI::Buy #1\ntap OkCancelUI::OnClickOK");
    // Stops in the middle of the save, so that clearing the reward list hits a purchase whose
    // popup is still to come.
    ASSERT_TRUE(_game.RunUntil(1, PopupManager::IsLoading));
    PopupManager::ClearReward();
    Play("within 1 popups contains UI/GetUI");
}

}  // namespace
