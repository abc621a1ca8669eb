/*
 * Checks that the drink screens show each stat in its own unit, on the overview and on the detail
 * screen behind it.
 */
#include "support/PlayTest.h"

namespace {

class EnergyDrinkTest : public PlayTest {
protected:
    void SetUp() override { BeginVeteran(1, 1); }
};

// The table counts critical chance in hundredths of a point, and the other stats in percent.
TEST_F(EnergyDrinkTest, BothScreensShowWhatADrinkAddsInPoints) {
    struct Case {
        UPGRADE_TYPE stat;
        const char *now, *next, *wrong;
    };
    // The wrong text is the same number in the other stat's unit: 40 hundredths are 0.40%, not
    // 40.00%.
    for (const Case& each : {Case{UPGRADE_TYPE::CRITICAL, "0.40%", "0.60%", "40.00%"},
                             {UPGRADE_TYPE::POWER, "4.00%", "6.00%", "0.04%"}}) {
        // Clears the drink of the round before, whose numbers could otherwise appear too.
        UserManager::InitEnergyDrink();
        UserManager::AddEnergyDrink(ATTRIBUTE_TYPE::FROST, each.stat, 2);
        Play(fmt::format("open UI/EnergyDrinkUI\n expect text contains {}\n expect text lacks {}", each.now,
                         each.wrong));
        Play(fmt::format("tap EnergyDrinkCellUI::OnClickedSelect\n expect text contains {} → {}", each.now,
                         each.next));
        PopupManager::ResetAll();
    }
}

}  // namespace
