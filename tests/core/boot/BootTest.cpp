/*
 * Boots the whole game and checks the start scene by playing scripts, whose lines wait, tap, go
 * back or state what must be true at that point. The first boot leaves state that outlives the
 * scene, so the tests load StartScene again to see what a second visit does and does not repeat.
 * Other tests change the device's resolution while the game runs, or start the game with the
 * language set to "kr" to meet the terms popup.
 */
#include "core/OptionManager.h"
#include "core/boot/ProjectGlobal.h"
#include "core/data/DataManager.h"
#include "platform/Resources.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scenes.h"
#include "support/GameTest.h"

namespace {

using BootTest = GameTest;

TEST_F(BootTest, ShowsTheVersionAndAsksBeforeQuitting) {
    EXPECT_FALSE(ProjectGlobal::IsInitialized());
    // The first back opens the exit popup, the second only closes it, and the third opens it again
    // for the OK that quits.
    Play(R"(boot
        wait 1
        expect text contains Version )" PALISADE_VERSION R"(
        back
        wait 1
        expect popups contains UI/ExitUI
        back
        wait 1
        expect popups.length == 0
        expect quit == false
        back
        wait 1
        tap OkCancelUI::OnClickOK
        within 1 quit == true)");
    EXPECT_TRUE(ProjectGlobal::IsInitialized());
    EXPECT_EQ(_game.GetDevice().targetFrameRate, 60);
}

TEST_F(BootTest, ASecondVisitBootsNothingAgain) {
    Play("boot");
    const size_t objects = Object::Roots().size();
    // With these sources gone, a second boot could not go unnoticed: the hero table would be
    // listed as skipped. The number of root objects shows that nothing was created twice.
    Resources::Override("Data/string", ".txt", std::nullopt);
    Resources::Override("EncryData/hero", ".txt", std::nullopt);

    Scenes::Load("StartScene");
    Play("wait 1\n expect text contains Version\n expect StartUI::Guest == enabled");
    EXPECT_EQ(Object::Roots().size(), objects);
    EXPECT_TRUE(DataManager::GetSkippedTables().empty());
}

TEST_F(BootTest, CapsTheWidthOnlyOnAHandheld) {
    HeadlessDevice& device = _game.GetDevice();
    device.SetResolution(1080, 2340);
    // Before the platform is set to ANDROID the full 1080 pixels stay, although the same display
    // is capped below.
    Play("boot\n wait 1.1");
    EXPECT_EQ(Device::Facts().ScreenSize(), (Vec2{1080, 2340}));

    device.EditFacts().platform = DevicePlatform::ANDROID;
    // Widths above 720 come down to 720 and the height follows: 2340 * 720 / 1080 = 1560, and 2532
    // * 720 / 1170 = 1558.15, which gives 1558. Displays of 720 or less keep their size.
    const std::pair<Vec2, Vec2> cases[] = {{{1080, 2340}, {720, 1560}},
                                           {{1170, 2532}, {720, 1558}},
                                           {{720, 1600}, {720, 1600}},
                                           {{480, 800}, {480, 800}}};
    for (const auto& [display, capped] : cases) {
        device.SetResolution(static_cast<int>(display.x), static_cast<int>(display.y));
        // The resolution changes while the game is running, so game time has to pass before the
        // capped size can be expected.
        Play("wait 2.2");
        EXPECT_EQ(Device::Facts().ScreenSize(), capped);
        EXPECT_EQ(ProjectGlobal::OriginScreenSize(), capped);
    }
}

class KoreanBootTest : public GameTest {
protected:
    KoreanBootTest() : GameTest({.language = "kr"}) {}
};

TEST_F(KoreanBootTest, AsksForTheTermsOnceBeforeTheLogin) {
    // The login button does not exist until both boxes are ticked.
    Play(R"(boot
        wait 1
        expect StartUI::Guest == absent
        tap AcceptUI::AcceptCheck #1
        tap AcceptUI::AcceptCheck #2
        within 2 StartUI::Guest == enabled)");

    // The flag is cleared in memory and then loaded from the file. That the popup stays away
    // afterwards proves the acceptance was saved, not merely remembered.
    OptionManager::SetAccepted(false);
    OptionManager::Load();
    Scenes::Load("StartScene");
    Play("wait 1\n expect AcceptUI::AcceptCheck == absent\n expect StartUI::Guest == enabled");
}

}  // namespace
