/*
 * Exercises the main screen: creating and merging heroes, refills, timed items, tutorial locks and
 * finger, badges and the layout of its labels. A test begins a game at a chosen tutorial step or
 * as a veteran, changes the player's state directly, then drives the HUD by its handlers or by
 * scripted play. The helpers reach the HUD through the running scene, so they need a game that has
 * begun. Tests that merge many heroes first mark the kinds as discovered, since a reveal would
 * hold up the merge.
 */
#include "core/OptionManager.h"
#include "core/data/DataManager.h"
#include "core/text/Languages.h"
#include "core/text/StringManager.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiInspector.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/main/hud/MainUI.h"
#include "screens/main/menu/MenuUI.h"
#include "screens/main/tutorial/TutorialEndUI.h"
#include "screens/main/tutorial/TutorialUI.h"
#include "state/server/ServerManager.h"
#include "support/PlayTest.h"

namespace {

class MainScreenTest : public PlayTest {
protected:
    static MainUI& Hud() { return *PlayScene::GetMainUI(); }

    // No merge then stops for a reveal.
    static void DiscoverNormalHeroes() {
        // Adding a hero and taking it away again leaves the owned counts as they were, while the
        // kind now counts as met.
        for (const auto& [level, kind] : DataManager::GetNormalHeroDic()) {
            UserManager::AddUserHero(kind, kind->_star);
            UserManager::RemoveUserHero(kind->_id, kind->_star);
        }
    }

    static void StartAutoPlay() {
        UserManager::AddTimerItem(TIMER_ITEM::AUTO_PLAY, 600);
        Hud().OnClickedAutoUI(true);
    }

    // The handler of the button under the tutorial's finger; empty while it is hidden.
    std::string PointedAt() {
        // Two frames let the finger follow whatever the test has just done.
        _game.Step(2);
        const Object& finger = *Hud().Owner().Find("Finger");
        if (!finger.IsActive()) return "";
        // Hit testing at the finger's centre finds what a touch there would reach, so a screen
        // lying over the intended button changes the answer. The widget found must sit inside a
        // button with a handler.
        Widget* under = Ui::HitTest(finger.Children()[0]->Get<Widget>()->ScreenRect().Center());
        return under ? under->Owner().GetInParents<Button>()->Handlers()[0]->Name() : "nothing";
    }

    // Labels, pictures and controls of the HUD that a word must keep clear of.
    static std::vector<WidgetReport> HudWidgets() {
        std::vector<WidgetReport> found;
        const std::string hud = Hud().Owner().Path();
        for (WidgetReport& report : UiInspector::ShownWidgets()) {
            // Bare containers are left out, because they enclose the words and would count as
            // touching them.
            const bool isPart = dynamic_cast<Text*>(report.widget) || dynamic_cast<Image*>(report.widget) ||
                                !report.handlers.empty();
            if (isPart && report.path.starts_with(hud)) found.push_back(std::move(report));
        }
        return found;
    }
};

// The negative inset grows the first rectangle by one unit on each side, so edges that merely meet
// count as touching: one ending at 10 touches one starting at 10.
bool Touches(const Rect& a, const Rect& b) {
    return !a.Inset(-1).Intersect(b).IsEmpty();
}

TEST_F(MainScreenTest, CreatingStopsAtAFullFieldAndWithoutRefills) {
    Begin(1);
    UserManager::SetRefillCount(100);
    for (int i = 0; i < 30; ++i) Hud().CreateHero();
    EXPECT_EQ(ObjectManager::GetNormalHeroCount(), UserManager::GetMaxNormalSlot());
    // The two heroes that a new game starts with cost no refill. With 20 slots, 18 are spent and
    // 82 remain, and the tries beyond a full field cost nothing.
    EXPECT_EQ(UserManager::GetRefillCount(), 100 - (UserManager::GetMaxNormalSlot() - 2));

    // With the field emptied, the lack of refills is the one thing left to stop the next hero.
    ObjectManager::ReleaseHeroes();
    UserManager::SetRefillCount(0);
    Hud().CreateHero();
    EXPECT_EQ(ObjectManager::GetNormalHeroCount(), 0);
}

TEST_F(MainScreenTest, ADiscoveryKeepsItsSlotWhileItsRevealShows) {
    Begin(1);
    UserManager::SetRefillCount(100);
    ObjectManager::ReleaseHeroes();
    // Both partners are made before the field fills up. Their kind's next level hasn't been marked
    // as discovered, so merging them opens a reveal.
    Hero* first = ObjectManager::NewCreateHero("normal_4");
    Hero* second = ObjectManager::NewCreateHero("normal_4");
    for (int i = 0; i < 30; ++i) Hud().CreateHero();
    const int slots = UserManager::GetMaxNormalSlot();
    ASSERT_EQ(ObjectManager::GetNormalHeroCount(), slots);

    ObjectManager::MergeHero(first, second);
    Play("expect popups contains UI/MergeResultUI");
    // The merge takes two heroes off the field and owes one. With 20 slots that leaves 18, and
    // five tries may bring it to 19 but no further, or the revealed hero would find no slot.
    // Dismissing the reveal then makes it 20.
    for (int i = 0; i < 5; ++i) Hud().CreateHero();
    EXPECT_EQ(ObjectManager::GetNormalHeroCount(), slots - 1);
    Play("wait 1.2\n touch 360 600\n wait 2\n expect popups.length == 0");
    EXPECT_EQ(ObjectManager::GetNormalHeroCount(), slots);
}

TEST_F(MainScreenTest, RefillsComeOverTimeAndWhileAwayUpToTheirMaximum) {
    Begin(1);
    const float refillTime = UserManager::GetRefillTime();
    // Starts from zero refills, backdates the moment of disconnecting and runs the catch-up at
    // once, so the result is what the absence alone has earned.
    const auto awayFor = [](int seconds) {
        UserManager::SetRefillCount(0);
        UserManager::SetDisconnectTime(ServerManager::GetNetworkTime(true) - seconds);
        Hud().RefillUpdate();
        return UserManager::GetRefillCount();
    };
    EXPECT_EQ(awayFor(3600), UserManager::GetMaxRefillCount());
    // Two more refill periods at the maximum must add nothing.
    _game.RunFor(2 * refillTime);
    EXPECT_EQ(UserManager::GetRefillCount(), UserManager::GetMaxRefillCount());

    // Time away counts for 40 percent.
    EXPECT_EQ(awayFor(static_cast<int>(refillTime * 10.5f / 0.4f)), 10);
    // If a refill took 10 seconds, 262 seconds away would count as 104.8 and give 10. The next 25
    // seconds give 2 more, whether or not the leftover 0.48 of a refill carries over, since 2.98
    // still rounds down to 2.
    _game.RunFor(2.5f * refillTime);
    EXPECT_EQ(UserManager::GetRefillCount(), 12);
}

TEST_F(MainScreenTest, FastModeFollowsItsItem) {
    Begin(1);
    UserManager::AddTimerItem(TIMER_ITEM::FAST, 90000);
    Hud().OnClickedFastUI(true);
    // 90000 seconds are 25 hours, hence the one day in the label.
    Play("wait 0.1\n expect speed == 2\n expect text contains 1 d");
    // The kind of item sets the speed: 2 for the one just added, 3 once it is marked as bought.
    // The switch is pressed again so that the change takes hold.
    UserManager::GetTimerItem(TIMER_ITEM::FAST)._currentType = TIMER_ITEM_TYPE::IAP;
    Hud().OnClickedFastUI(true);
    // One second past the item's whole time, the speed must fall back by itself.
    Play("expect speed == 3\n clock +90001\n within 2 speed == 1");
}

TEST_F(MainScreenTest, TheSwitchesCarryTheirWordsClearOfTimersBadgesAndIconsInEveryLanguage) {
    Begin(Index(TUTORIAL_LIST::COMPLETE));
    // The setup crowds the HUD on purpose, with both timers running, a dash to count and hold
    // switched on, because the words have the least room then.
    DiscoverNormalHeroes();
    StartAutoPlay();
    UserManager::AddTimerItem(TIMER_ITEM::FAST, 90000);
    Hud().OnClickedFastUI(true);
    UserManager::AddDashCount();
    // Setting hold to off first gives the press below a known starting point.
    UserManager::SetHoldPos(false);
    Hud().OnClickedHoldUI();

    for (const Language& language : LANGUAGES) {
        StringManager::SetLanguage(language._language);
        // The new language needs a moment to reach the labels and their layout before they are
        // measured.
        _game.Step(2);
        const std::vector<WidgetReport> hud = HudWidgets();
        for (const char* key : {"hud_auto", "hud_fast", "hud_hold", "hud_dash"}) {
            SCOPED_TRACE(fmt::format("{} in {}", key, language._code));
            const auto word = std::ranges::find_if(hud, [&](const WidgetReport& report) {
                return dynamic_cast<Text*>(report.widget) && report.text == StringManager::GetString(key);
            });
            ASSERT_TRUE(word != hud.end()) << "the word is hidden";
            EXPECT_FALSE(word->cutOff);
            Button* own = word->widget->Owner().GetInParents<Button>();
            ASSERT_TRUE(own);
            const Rect button = own->ScreenRect();
            // The overlap equals the word's own rectangle only if the word lies wholly inside the
            // switch.
            EXPECT_EQ(word->rect.Intersect(button), word->rect) << "the word is on its switch";
            for (const WidgetReport& other : hud) {
                // A word necessarily overlaps itself and the switch it sits on. An icon on the
                // same switch is a separate widget and is still checked.
                if (&other == &*word || other.widget == own) continue;
                EXPECT_FALSE(Touches(word->rect, other.rect)) << other.path << " \"" << other.text << "\"";
            }
        }
    }
}

TEST_F(MainScreenTest, TheQuickRefillsStayOnTheirOneLineInEveryLanguage) {
    Begin(Index(TUTORIAL_LIST::COMPLETE));
    for (const Language& language : LANGUAGES) {
        StringManager::SetLanguage(language._language);
        _game.Step(2);
        const std::vector<WidgetReport> hud = HudWidgets();
        const auto label =
            std::ranges::find(hud, StringManager::GetString("hud_daily_refill"), &WidgetReport::text);
        ASSERT_TRUE(label != hud.end()) << language._code;
        // The label's parent is the pit, and a translation that wraps or runs long would stick out
        // of it.
        const Rect pit = label->widget->Owner().Parent()->Get<Widget>()->ScreenRect();
        EXPECT_EQ(label->rect.Intersect(pit), label->rect) << language._code << " spills out of its pit";
    }
}

TEST_F(MainScreenTest, GrantingAutoPlayTwiceLeavesOneLoop) {
    Begin(1);
    DiscoverNormalHeroes();
    UserManager::SetRefillCount(100);
    StartAutoPlay();
    StartAutoPlay();
    const int before = UserManager::GetRefillCount();
    _game.RunFor(3.25f);
    // One loop spends six refills in this time. A second one running beside it would spend more.
    EXPECT_EQ(before - UserManager::GetRefillCount(), 6);
}

TEST_F(MainScreenTest, OverlappingMergesNeitherDoubleNorSwallowAHero) {
    Begin(1);
    DiscoverNormalHeroes();
    UserManager::SetRefillCount(500);
    StartAutoPlay();

    // The player merges whatever is walking to its partner, under the feet of the passes.
    for (int round = 0; round < 150; ++round) {
        _game.RunFor(0.2f);
        const std::vector<Hero*> heroes = ObjectManager::GetNormalHeroList();
        const auto walker = std::ranges::find_if(heroes, &Hero::GetMoveOrigin);
        // Merging in every third round leaves the automatic passes time to send further heroes
        // walking, so the player's merge keeps cutting into one of theirs.
        if (round % 3 == 0 && walker != heroes.end()) ObjectManager::MergeHero(*walker, heroes.back());
    }

    // Makes sure that the run merged enough for the counts below to mean something.
    EXPECT_GT(UserManager::GetAchievementValue(ACHIEVEMENT::MERGE), 40);
    // Two heroes at the start, one more for each refill and one fewer for each merge, which takes
    // two and gives one: 60 refills and 45 merges leave 17.
    EXPECT_EQ(ObjectManager::GetNormalHeroCount(), 2 + UserManager::GetAchievementValue(ACHIEVEMENT::REFILL) -
                                                       UserManager::GetAchievementValue(ACHIEVEMENT::MERGE));
    // The total could still come out right with one kind doubled and another lost, so each kind's
    // owned count is held against the field as well.
    for (const UserHeroData& kind : UserManager::GetUserHero()) {
        EXPECT_EQ(kind.GetTotalCount(),
                  std::ranges::count(ObjectManager::GetHeroList(), kind._id, &Hero::GetHeroID))
            << kind._id;
    }
}

TEST_F(MainScreenTest, AChangedTeamIsPlacedBeforeAQueuedHeroAndOnlyOnce) {
    Begin(1);
    ASSERT_EQ(UserManager::GetMaxSpecialSlot(), 2);
    // These two fill both special slots, so the queued third hero could get in only by taking a
    // place from the team.
    for (const char* id : {"veteran_1", "veteran_2"}) {
        UserManager::AddUserHero(DataManager::GetHeroData(id), 4);
        UserManager::AddTeam({DataManager::GetHeroData(id), 4, 1});
    }
    UserManager::AddScoutHero(DataManager::GetHeroData("veteran_3"));

    // The second round asks for the same team again, which must neither add copies nor let the
    // queued hero in.
    for (int time = 0; time < 2; ++time) {
        Hud().SetChangeTeam(true);
        _game.RunFor(1.1f);
        EXPECT_EQ(ObjectManager::GetSpecialHeroCount(), 2);
    }
    EXPECT_EQ(UserManager::GetUserHero("veteran_3")->GetTotalCount(), 1);
}

TEST_F(MainScreenTest, EachLockLiftsAtItsStepAndRefusesThePressUntilThen) {
    Begin(1);
    // Makes a rule that holds from a given step on: from(6) is false at 5 and true at 6 and later.
    // Returning has its own rule, because it opens at 17, shuts again for 18 to 20 and reopens at
    // 21.
    const auto from = [](int first) { return [first](int step) { return step >= first; }; };
    const std::tuple<const char*, const char*, std::function<bool(int)>> locks[] = {
        {"MainUI::OnClickedScoutUI", "ScoutLock", from(6)},
        {"MenuUI::OnClickedHeroUI", "Lock", from(11)},
        {"MenuUI::OnClickedForgeUI", "Lock", from(7)},
        {"MainUI::OnClickedReturnStage", "ReturnLock", [](int step) { return step == 17 || step == 21; }},
        {"MainUI::OnClickedBossUI", "DayLock", from(18)},
        {"MainUI::OnClickedEnergyDrinkUI", "EnergyLock", from(19)},
        {"MainUI::OnClickedAttendanceUI", "AttendanceLock", from(21)},
    };
    // The exit stands at the end of the body, so the completed tutorial is checked too before the
    // loop stops.
    for (;; UserManager::NextTutorial()) {
        // The locks are redrawn after each step, for the HUD and the menu separately, or the
        // checks would read the state of the step before.
        Hud().ResetLock();
        PlayScene::GetMenuUI()->ResetRewardTxt();
        const int step = UserManager::GetTutorial();
        for (const auto& [handler, lock, isOpen] : locks) {
            SCOPED_TRACE(fmt::format("{} at step {}", handler, step));
            const auto buttons = Hud().Owner().GetAllInChildren<Button>();
            // The handler's name alone may not settle which button is meant, so the button must
            // also contain the lock.
            const auto button = std::ranges::find_if(buttons, [&](const Button* candidate) {
                return candidate->Handlers()[0]->Name() == handler && candidate->Owner().Find(lock);
            });
            ASSERT_NE(button, buttons.end());
            EXPECT_EQ((*button)->IsInteractable(), isOpen(step));
            // Reads the lock's own flag, so a closed menu around it doesn't matter.
            EXPECT_EQ((*button)->Owner().Find(lock)->IsActiveSelf(), !isOpen(step));
        }
        if (UserManager::TutorialComplete()) break;
    }
}

TEST_F(MainScreenTest, EveryFullScreenHasItsTitleInOnePlaceAndSize) {
    BeginVeteran(1, 1);
    std::optional<Rect> first;
    for (const char* screen : {"UI/LevelUI", "UI/ShopUI", "UI/HeroUI", "UI/ForgeUI", "UI/OptionUI"}) {
        SCOPED_TRACE(screen);
        Object& opened = *PopupManager::Popup(screen);
        _game.Step(2);
        const Rect title = opened.Find("Title")->Get<Widget>()->ScreenRect();
        // The first screen sets the measure for the others. Left edge and height are compared; the
        // width is left free, since it may follow the title's text.
        if (!first) first = title;
        EXPECT_EQ(title.x, first->x);
        EXPECT_EQ(title.height, first->height);
        Play("back\n wait 1");
    }
}

TEST_F(MainScreenTest, AnAchievementRaisesTheBadgeUntilItsStepIsClaimed) {
    Begin(1);
    for (const ACHIEVEMENT achievement : EnumValues<ACHIEVEMENT>()) {
        SCOPED_TRACE(EnumName(achievement));
        // Reaches the first step's value exactly. The badge stands for all achievements together,
        // so it must be down again after the claim or the next round would prove nothing.
        UserManager::SetAchievementValue(achievement, DataManager::GetAchievementData(achievement)->_value);
        EXPECT_TRUE(PlayScene::GetMenuUI()->ResetAchivementNew());
        UserManager::AddAchievementLevel(achievement);
        EXPECT_FALSE(PlayScene::GetMenuUI()->ResetAchivementNew());
    }
}

TEST_F(MainScreenTest, PowerSavingComesAfterTheIdleTimeUnlessItIsOff) {
    Begin(1);
    // Zero turns the feature off, so 8 idle seconds, more than the 5 set next, bring up nothing.
    OptionManager::EnablePowerSave(0);
    Play("wait 8\n expect popups.length == 0");
    OptionManager::EnablePowerSave(5);
    // Eight seconds pass in the first two waits, but the touch between them restarts the count and
    // neither idle stretch reaches 5. The last wait goes beyond it.
    Play("wait 4\n touch 360 400\n wait 4\n expect popups.length == 0\n wait 8\n expect popups.length == 1");
    EXPECT_FALSE(PlayScene::IsCameraEnable());
    Play("tap PowerSavingUI::Close");
    EXPECT_TRUE(PlayScene::IsCameraEnable());
    EXPECT_FALSE(PlayManager::GetPowerSave());
}

TEST_F(MainScreenTest, TheBackKeyEndsPowerSavingAndLeavesWhatOpenedBehindIt) {
    Begin(1);
    PlayScene::GetMainUI()->OnClickedPowerSaving();
    PopupManager::OKPopup("network_error");
    // The message opened later, yet the back key has to end power saving and leave the message to
    // be read.
    Play("back\n wait 1\n expect popups lacks UI/PowerSavingUI\n expect popups contains UI/OkUI");
}

TEST_F(MainScreenTest, ASeasonedPlayerIsAskedForAReviewOnce) {
    BeginVeteran(1, 49);
    MainUI::CheckReviewPopup();
    // A best stage of 49 is one short of being asked.
    Play("expect popups.length == 0");
    UserManager::SetMaxStage(50);
    MainUI::CheckReviewPopup();
    // Declining counts as an answer too: the saved flag keeps the third check silent.
    Play("tap OkCancelUI::OnClickCancel\n wait 1\n expect save.default.review == true");
    MainUI::CheckReviewPopup();
    Play("expect popups.length == 0");
}

TEST_F(MainScreenTest, TheStageHeaderShowsTheWayToTheBestStage) {
    BeginVeteran(7, 200);
    // Stage 7 of a best of 200 is 3.5 percent, shown with a leading zero.
    Play("expect text contains 03.5%\n expect text contains Best 200");
    GoTo(200);
    Play("expect text contains 100.0%\n expect text contains New record!");
}

TEST_F(MainScreenTest, TheFingerLeadsThroughTheMenuToTheReward) {
    Begin(Index(TUTORIAL_LIST::FORGE_UPGRADE));
    EXPECT_EQ(PointedAt(), "MainUI::OnClickedMenuUI");
    Play("tap MainUI::OnClickedMenuUI");
    EXPECT_EQ(PointedAt(), "MenuUI::OnClickedForgeUI");
    PopupManager::OKPopup("popup_ok");
    EXPECT_EQ(PointedAt(), "");
    // The step is fulfilled while the message still covers the menu, so the finger has to find its
    // new target once the message closes.
    PlayScene::TutorialUI()->TutorialCheck(TUTORIAL_LIST::FORGE_UPGRADE);
    Play("back\n wait 1");
    EXPECT_EQ(PointedAt(), "TutorialUI::GetReward");
}

TEST_F(MainScreenTest, AFingerThatAScreenTookFromAnOpenMenuStaysAwayUntilTheMenuCloses) {
    Begin(Index(TUTORIAL_LIST::SCOUT_UI_CLICK));
    // The steps must stand in tutorial order, since the loop below moves forward until it meets
    // the one wanted and can't go back.
    for (const auto& [step, feature] :
         {std::pair{TUTORIAL_LIST::SCOUT_UI_CLICK, "MainUI::OnClickedScoutUI"},
          {TUTORIAL_LIST::RESET_STAGE, "MainUI::OnClickedReturnStage"},
          {TUTORIAL_LIST::DAILY_BOSS_CLEAR, "MainUI::OnClickedBossUI"},
          {TUTORIAL_LIST::ENERGY_DRINK_UPGRADE, "MainUI::OnClickedEnergyDrinkUI"}}) {
        SCOPED_TRACE(feature);
        while (UserManager::GetCurrentTutorial() != step) UserManager::NextTutorial();
        // Hiding and showing the scene's interface gives each step a fresh start, and the locks
        // are redrawn because the step has moved on.
        PlayScene::SceneUIView(false);
        PlayScene::SceneUIView(true);
        Hud().ResetLock();
        Play("tap MainUI::OnClickedMenuUI");
        EXPECT_EQ(PointedAt(), feature);
        PopupManager::OKPopup("popup_ok");
        EXPECT_EQ(PointedAt(), "");
        Play("back\n wait 1");
        EXPECT_EQ(PointedAt(), "");
        // This tap closes the menu that stayed open behind the message. Only then does the finger
        // return, now to the menu button.
        Play("tap MainUI::OnClickedMenuUI");
        EXPECT_EQ(PointedAt(), "MainUI::OnClickedMenuUI");
    }
}

TEST_F(MainScreenTest, TheFingerWaitsOutAReturnAndTheChosenMapCounts) {
    Begin(Index(TUTORIAL_LIST::RESET_STAGE));
    Play("tap MainUI::OnClickedMenuUI");
    EXPECT_EQ(PointedAt(), "MainUI::OnClickedReturnStage");
    PlayScene::BeginReturn();
    EXPECT_EQ(PointedAt(), "");
    // Six seconds cover the whole return, after which the finger moves on to the choice of map.
    _game.RunFor(6);
    EXPECT_EQ(PointedAt(), "PlayScene::StartStageType(normal)");
    Play("tap PlayScene::StartStageType(normal)\n expect TutorialUI::GetReward == enabled");
}

TEST_F(MainScreenTest, TheClosingScreenGivesItsHeroOnce) {
    Begin(Index(TUTORIAL_LIST::ENERGY_DRINK_UPGRADE));
    PlayScene::TutorialUI()->TutorialCheck(TUTORIAL_LIST::ENERGY_DRINK_UPGRADE);
    Play("tap TutorialUI::GetReward\n wait 1\n back\n wait 1");
    // Showing the interface again is a second chance for the closing screen to open, and there
    // must still be just one.
    PlayScene::SceneUIView(false);
    PlayScene::SceneUIView(true);
    ASSERT_EQ(Object::FindAllShown<TutorialEndUI>().size(), 1u);

    Play(
        "tap TutorialEndUI::Close\n expect save.default.tutorial == 21\n expect save.scout.scout_hero.length "
        "== 1");
    Play("open UI/OptionUI");
    // The options were asked for last, yet the reveal of the new hero has to lie on top of them.
    EXPECT_EQ(PopupManager::GetOpenPopups().back()->TemplatePath(), "UI/MergeResultUI");
    Play("wait 2\n touch 360 400\n within 3 save.play.shero_list contains hero_1");
}

}  // namespace
