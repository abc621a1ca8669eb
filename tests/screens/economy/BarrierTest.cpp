/*
 * Checks when a turret slot on a barrier can be bought and what the purchase costs. Each attempt
 * opens the barrier screen anew and tells an offer from a refusal by the confirmation popup. The
 * attempts share one player, whose levels build up from step to step.
 */
#include <algorithm>

#include "screens/economy/barrier/BarrierUI.h"
#include "support/PlayTest.h"

namespace {

class BarrierTest : public PlayTest {
protected:
    static void Raise(BARRIER_TYPE type, int levels) {
        for (int level = 0; level < levels; ++level) UserManager::AddBarrierLevel(type);
    }

    // Presses the first turret slot on the sandbags; true when the purchase is offered, false when refused.
    bool OfferedATurret() {
        // The popups stay open afterwards, so the caller has to reset them before the next
        // attempt. A refusal must show the same message whichever condition is missing.
        PopupManager::Popup<BarrierUI>("UI/BarrierUI")->Initialize(BARRIER_TYPE::SAND);
        Play("tap BarrierUI::OnClickedAddOn(0)");
        const bool offered = std::ranges::any_of(PopupManager::GetOpenPopups(), [](const Object* popup) {
            return popup->TemplatePath() == "UI/OkCancelUI";
        });
        if (!offered) Play("expect text contains Turrets need player level 10");
        return offered;
    }
};

TEST_F(BarrierTest, ATurretSlotWantsThePlayerLevelAndAnySpecialBarrierAtTen) {
    Begin(Index(TUTORIAL_LIST::COMPLETE), R"("level": 9)");
    UserManager::SetMoney(MONEY_TYPE::GEM, 100);
    Raise(BARRIER_TYPE::SAND, 10);
    EXPECT_FALSE(OfferedATurret()) << "below the player level";

    PopupManager::ResetAll();
    UserManager::SetLevel(10);
    // Takes back the ten sandbag levels from above, so that the sandbags end at 9.
    UserManager::InitBarrier();
    Raise(BARRIER_TYPE::BARRICADE, 10);
    Raise(BARRIER_TYPE::SAND, 9);
    EXPECT_FALSE(OfferedATurret()) << "with only a normal barrier at 10";

    PopupManager::ResetAll();
    Raise(BARRIER_TYPE::FREEZING, 10);
    ASSERT_TRUE(OfferedATurret()) << "with a special barrier at 10 that is not the one shown";
    Play("tap OkCancelUI::OnClickOK\n wait 0.5");
    EXPECT_TRUE(UserManager::IsAddOnOpen(0));
    EXPECT_EQ(UserManager::GetAddOnLv(0), 1);
    EXPECT_EQ(Money(MONEY_TYPE::GEM), 0);
}

}  // namespace
