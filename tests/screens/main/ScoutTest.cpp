/*
 * Tries, wins and buys scouted heroes through the scout screen, then checks the counts, the money
 * and the save. The constructor fixes the first two offers and opens the screen, so the tests
 * start with known heroes. Chance is steered through the refusal count instead of a fixed random
 * seed, which makes a try certain to fail or to win.
 */
#include "core/data/DataManager.h"
#include "screens/main/scout/ScoutOffer.h"
#include "support/PlayTest.h"

namespace {

class ScoutTest : public PlayTest {
protected:
    ScoutTest() {
        // The fragment supplies save fields, so slot 0 offers legend_1 and slot 1 offers normal_9.
        Begin(21, R"("gem": 100000, "scout_id_0": "legend_1", "scout_id_1": "normal_9")");
        Play("tap MainUI::OnClickedMenuUI\ntap MainUI::OnClickedScoutUI");
    }

    // Through the count of refusals, which adds to every chance.
    static void SetChance(int percent) { UserManager::AddScoutFail(percent - ScoutOffer(0).Chance(false)); }
};

TEST_F(ScoutTest, TwoFreeTriesAndOneAfterAnAdvertEachMakeTheNextLikelier) {
    // From -10 the chance stays below zero for the whole test, so no try can win. Three refusals
    // add one each and leave -7.
    SetChance(-10);
    Play(R"(tap ScoutUI::OnClickedFree(0)
            back
            expect popups == ["UI/ScoutAniUI"]
            wait 1.1
            touch 360 200
            tap ScoutAniUI::OnClickedFree
            wait 1.1
            tap ScoutAniUI::Close
            tap ScoutUI::OnClickedFree(0)
            tap OkCancelUI::OnClickOK
            within 3 ScoutAniUI::OnClickedBuy == enabled
            expect ScoutAniUI::OnClickedFree == disabled)");
    EXPECT_EQ(ScoutOffer(0).Chance(false), -7);
    // The two free tries bring the count down to 0, and the one after the advert takes it to -1.
    EXPECT_EQ(UserManager::GetScoutCount(0), -1);
    EXPECT_EQ(UserManager::GetScountHeroCount(), 0);
}

TEST_F(ScoutTest, TheAdvertDoublesTheChanceAndAWinIsSavedWithItsSlotComplete) {
    // Doubled by the advert, 50 becomes 100 and the win is certain.
    SetChance(50);
    UserManager::SetScoutCount(0, 0);
    // The screen was opened before the chance and count were set, so it is left and entered again
    // to show them.
    Play(R"(back
            tap MainUI::OnClickedScoutUI
            tap ScoutUI::OnClickedFree(0)
            tap OkCancelUI::OnClickOK
            within 3 popups contains UI/ScoutAniUI)");
    // Read while the animation popup is still open, so the win has to be on disk before the player
    // closes it.
    const SaveSections saved = SaveFile::Read();
    EXPECT_TRUE(Contains(saved.at("scout"), "legend_1"));
    EXPECT_TRUE(Contains(saved.at("default"), R"("scout_complete_0":true)"));
    EXPECT_EQ(UserManager::GetScoutFail(), 0);

    Play("wait 1.1\ntouch 360 200\nexpect ScoutUI::OnClickedBuy(0) == absent\nback\nwait 1.2");
    ASSERT_EQ(ObjectManager::GetSpecialHeroCount(), 1);
}

TEST_F(ScoutTest, BuyingTakesThePriceOrNothing) {
    const int price = ScoutOffer(1).Hero()._scoutValue;
    // One gem too few comes first, because a slot whose hero has been won no longer shows its buy
    // button.
    for (const int gems : {price - 1, price}) {
        UserManager::SetMoney(MONEY_TYPE::GEM, gems);
        Play("tap ScoutUI::OnClickedBuy(1)\ntap OkCancelUI::OnClickOK\nwait 0.6\nback\nwait 0.4");
        EXPECT_EQ(Money(MONEY_TYPE::GEM), gems == price ? 0 : gems);
        EXPECT_EQ(UserManager::GetScountHeroCount(), gems == price);
    }
}

TEST_F(ScoutTest, NewOffersCostATicketThatComesBackInFourHours) {
    // Four hours are 14400 s. After 14300 the ticket is still missing, and another 200 pass the
    // mark. Cancelling first must keep the old offer.
    Play(R"(tap ScoutUI::ResetScoutHero
            tap OkCancelUI::OnClickCancel
            wait 0.4
            expect save.default.scout_id_0 == legend_1
            tap ScoutUI::ResetScoutHero
            tap OkCancelUI::OnClickOK
            wait 0.4
            expect save.default.scout_reset == 2
            clock +14300
            wait 1
            expect save.default.scout_reset == 2
            clock +200
            within 2 save.default.scout_reset == 3)");
}

}  // namespace
