/*
 * Covers owning, levelling, reinforcing, evolving and exchanging heroes, partly through the
 * screens and partly by calling HeroGrowth directly. SetUp hands out fixed amounts of coins and
 * soul stones, so a test can prove a purchase, or the lack of one, from what is left. Own adds
 * copies to the collection, Field puts a hero both in the team and on the field, and OpenDetail
 * shows its page. Many tests check that a growth step reaches the stored team, the standing heroes
 * and the buffs together.
 */
#include "battle/units/Hero.h"
#include "core/data/DataManager.h"
#include "screens/main/heroes/HeroGrowth.h"
#include "screens/main/heroes/collection/HeroUI.h"
#include "screens/main/heroes/collection/NormalHeroCellUI.h"
#include "screens/main/heroes/collection/SpecialHeroCellUI.h"
#include "screens/main/heroes/detail/HeroDetailUI.h"
#include "screens/main/heroes/detail/NormalDetailUI.h"
#include "screens/main/heroes/dictionary/HeroInfoUI.h"
#include "screens/main/heroes/evolution/SoulChangeUI.h"
#include "screens/main/tutorial/TutorialUI.h"
#include "support/PlayTest.h"

namespace {

class HeroScreensTest : public PlayTest {
protected:
    void SetUp() override {
        BeginVeteran(1, 0);
        // No stage pays out while a test counts coins.
        PlayManager::SetStageStart(false);
        UserManager::SetMoney(MONEY_TYPE::COIN, 1'000'000);
        UserManager::SetMoney(MONEY_TYPE::SOUL_STONE, 1000);
    }

    static const HeroData& Kind(std::string_view id) { return *DataManager::GetHeroData(id); }

    // Each pass adds one copy at the given star. Calls add up, so a test can own the same kind at
    // several stars at once.
    static const HeroData& Own(std::string_view id, int star, int copies) {
        for (int i = 0; i < copies; ++i) UserManager::AddUserHero(&Kind(id), star);
        return Kind(id);
    }

    // Replaces the whole team with this one hero, then creates it on the field, because these are
    // two separate records.
    static void Field(const HeroData& hero, int star) {
        UserManager::ClearTeam();
        UserManager::AddTeam({&hero, star, 1});
        ObjectManager::CreateHero(hero._id, star, {});
    }

    HeroDetailUI& OpenDetail(const HeroData& hero, int star) {
        auto* detail = PopupManager::Popup<HeroDetailUI>("UI/HeroDetailUI");
        detail->Initialize(hero, star);
        Play("wait 0.3");
        return *detail;
    }
};

TEST_F(HeroScreensTest, AHoldBuysWhatTheCoinsCoverAndComplainsOnce) {
    const HeroData& hero = Own("veteran_1", 4, 1);
    OpenDetail(hero, 4);
    // The first three levels cost 200, 250 and 300. The 7 left over cannot pay for a fourth, so
    // the hold must stop at level 4 with 7 coins.
    UserManager::SetMoney(MONEY_TYPE::COIN, 200 + 250 + 300 + 7);

    Play("hold HeroDetailUI::LevelUp 5");
    EXPECT_EQ(HeroGrowth::Level(hero), 4);
    EXPECT_EQ(Coins(), 7);
    // The page and a single message, although the button is held for five seconds.
    EXPECT_EQ(PopupManager::GetOpenPopups().size(), 2u);
}

TEST_F(HeroScreensTest, AHoldEndsWithItsScreen) {
    const HeroData& special = Own("veteran_1", 4, 1);
    UserManager::SetStone(special._attribute, 1000);
    // Shows all three screens that have hold buttons and returns the objects to press. The second
    // call uses it just to bring the screens back.
    const auto open = [&] {
        Object* collection = PopupManager::Popup("UI/HeroUI");
        auto* normal = PopupManager::Popup<NormalDetailUI>("UI/NormalDetailUI");
        normal->Initialize(Kind("normal_1"));
        return std::tuple(collection->GetAllInChildren<SpecialHeroCellUI>().front(), normal,
                          &OpenDetail(special, 4));
    };

    const auto [cell, normal, detail] = open();
    // These presses get no matching release. If closing the screens did not end them, they would
    // go on buying once the same screens open again.
    cell->OnClickedDownLevel();
    normal->OnClickedDownLevel();
    detail->OnClickedDownLevel();
    detail->OnClickedDownRein(0);
    PopupManager::ResetAll();
    open();
    Play("wait 2");
    EXPECT_EQ(Coins(), 1'000'000);
    EXPECT_EQ(UserManager::GetStone(special._attribute), 1000);
}

TEST_F(HeroScreensTest, ADragOnTheListBuysNothing) {
    // Owning every kind makes the list long enough to be dragged.
    for (const HeroData* hero : DataManager::GetHeroData()) Own(hero->_id, hero->_star, 1);
    // A plain tap at this point must cost coins. Without that proof, the drag below could pass
    // simply by missing the button.
    Play("open UI/HeroUI\n wait 0.5\n touch 590 905");
    const int coins = Coins();
    ASSERT_LT(coins, 1'000'000) << "the finger is not on a level button";

    Play("drag 590 905 590 500\n wait 2");
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(PopupManager::GetOpenPopups().size(), 1u);
}

TEST_F(HeroScreensTest, TheCollectionSortsKindsByAllTheirCopies) {
    // Three copies of legend_1 stand against 2 + 2 = 4 of veteran_1 spread over two stars.
    // Veteran_1 comes first by number only if its stars are added together.
    Own("legend_1", 4, 3);
    const HeroData& plenty = Own("veteran_1", 4, 2);
    Own("veteran_1", 6, 2);
    auto* collection = PopupManager::Popup<HeroUI>("UI/HeroUI");
    // Opening the collection clears the mark for new heroes.
    EXPECT_FALSE(UserManager::GetUserHero(plenty._id)->_new);

    for (const auto& [order, first] : {std::pair{SORT_TYPE::RARE_UPPER, "Queen Glacier"},
                                       {SORT_TYPE::GET_UPPER, "Hawthorn"},
                                       {SORT_TYPE::GET_LOWER, "Queen Glacier"}}) {
        collection->SelectSort(static_cast<int>(order));
        Play(fmt::format("tap SpecialHeroCellUI::OnClickedCellIcon #1\n expect text contains {} (\n back",
                         first));
    }
}

TEST_F(HeroScreensTest, FractionsShowAsPercent) {
    const HeroData& hero = Own("veteran_1", 4, 1);
    OpenDetail(hero, 4);
    Play("expect text contains 10.00%\n expect text contains 20.00%");

    PopupManager::ResetAll();
    PopupManager::Popup<HeroInfoUI>("UI/SpecialHeroInfoUI")->Initialize(hero);
    // The text 10% is not contained in 10.00%, so this checks that the info page has a format of
    // its own.
    Play("expect text contains 10%\n expect text contains 20%\n expect text contains +0.20%");
}

TEST_F(HeroScreensTest, ANormalKindsPageShowsItsReinforcementsFromNothing) {
    PopupManager::Popup<HeroInfoUI>("UI/NormalHeroInfoUI")->Initialize(Kind("normal_1"));
    Play(R"(expect text contains Reinforcement | Attack | +0.00% | +3.00% | Health | +0.00% | +4.00%
            expect text contains Crit chance | +0.00% | +0.20% | Element damage | +0.00% | +3.00%
            expect text contains Team attack | +0.00% | +3.00%
            expect text lacks Not owned)");
}

TEST_F(HeroScreensTest, SlotsOpenWithTheBestStar) {
    // Each round leaves the lower stars in the collection, so the slots must follow the best star
    // owned and not the first one found.
    for (const auto& [star, slots] : {std::pair{4, 2}, {5, 4}, {6, 5}, {7, 6}}) {
        EXPECT_EQ(HeroGrowth::OpenSlots(Own("hero_1", star, 1)), slots);
    }
}

TEST_F(HeroScreensTest, TheTeamSlotReachesTheFieldAtOnceAndSurvivesAReset) {
    const HeroData& hero = Own("veteran_1", 7, 1);
    // The buffs are worked out again after the new hero is added, so that the value stored below
    // already includes it.
    PlayManager::SetBuffValue();
    const float before = PlayManager::HeroCritical(&Kind("normal_1"), 1);
    UserManager::SetStone(hero._attribute, 1000);

    OpenDetail(hero, 7);
    // Slot 5 is the sixth one, counted from 0. Six stars open five slots, so the hero needs seven
    // to reach it.
    Play("tap HeroDetailUI::ReinforcementTab\n tap HeroDetailUI::Reinforcement(5)");
    // This hero already stood on the field, so its own stats must change without it being created
    // again.
    const Hero& recruit = *ObjectManager::GetNormalHeroList().front();
    EXPECT_FLOAT_EQ(recruit.GetStats().GetFloatValue(STATS::CRITICAL), before + 0.2f);

    // The team slot pays nothing back, and the reset must therefore leave its level at 1.
    EXPECT_EQ(HeroGrowth::StoneRefund(hero), 0);
    HeroGrowth::Reset(hero);
    EXPECT_EQ(HeroGrowth::SlotLevel(hero, HeroGrowth::TEAM_SLOT), 1);
}

TEST_F(HeroScreensTest, TheTeamTakesTheStarJustMadeAndTheBuffsFollow) {
    const HeroData& hero = Own("veteran_1", 4, 1);
    Own("veteran_1", 6, 3);
    Own("hero_1", 4, 2);
    Field(hero, 4);

    // The team holds the four-star hero, but the evolved copies have six. The member moves
    // straight to the new seven, and its old body leaves the field.
    HeroGrowth::Evolve(hero, 6);
    EXPECT_EQ(UserManager::GetTeam().front()._star, 7);
    EXPECT_EQ(ObjectManager::GetSpecialHeroCount(), 0);

    const HeroData& other = Kind("hero_1");
    const float before = PlayManager::GetBuffValue(other._attribute, other._buff);
    // This kind is not in the team, so the larger buff comes from owning it at a higher star.
    HeroGrowth::Evolve(other, 4);
    EXPECT_GT(PlayManager::GetBuffValue(other._attribute, other._buff), before);
}

// The first evolution takes the hero off the field until the popups close; the second must reach the team.
TEST_F(HeroScreensTest, EvolutionsInARowRaiseTheTeamAndNeverLowerIt) {
    const HeroData& hero = Own("hero_1", 4, 3);
    Own("hero_1", 5, 2);
    Field(hero, 4);
    // The first evolution turns two five-star copies into three. The second uses up all three,
    // which leaves none at five and makes a six.
    HeroGrowth::Evolve(hero, 4);
    HeroGrowth::Evolve(hero, 5);
    EXPECT_EQ(HeroGrowth::Copies(hero, 5), 0);
    EXPECT_EQ(UserManager::GetTeam().front()._star, 6);

    Own("hero_1", 4, 3);
    // This one makes just a five-star hero, which must not replace the six in the team.
    HeroGrowth::Evolve(hero, 4);
    EXPECT_EQ(UserManager::GetTeam().front()._star, 6);
    Play("wait 1.5");
    ASSERT_EQ(ObjectManager::GetSpecialHeroCount(), 1);
    EXPECT_EQ(ObjectManager::GetSpecialHeroList().front()->GetStar(), 6);
}

TEST_F(HeroScreensTest, EvolutionLooksAgainWhenItIsConfirmed) {
    const HeroData& hero = Own("hero_1", 4, 2);
    OpenDetail(hero, 4);
    Play("tap HeroDetailUI::Evolution");
    // The stones shrink while the question is open, so confirming has to count them again and
    // offers a recharge at 19.
    UserManager::SetMoney(MONEY_TYPE::SOUL_STONE, 19);
    Play("tap EvolveUI::Evolution\n tap SoulChargeUI::ClickCharge\n tap SoulChangeUI::Close");

    UserManager::SetMoney(MONEY_TYPE::SOUL_STONE, 20);
    // Now 20 stones are enough, but the exchange gives away one of the two copies for 20 more. The
    // evolution then finds too few copies, so nothing is made and 40 stones remain.
    Play("tap HeroDetailUI::Evolution\n tap EvolveUI::BuySoulStone\n tap SoulChangeCellUI::UseHero");
    Play("tap SoulChangeUI::ChangeSoul\n wait 0.5\n back\n tap EvolveUI::Evolution");
    Play("expect popups contains UI/EvolutionUI");
    EXPECT_EQ(HeroGrowth::Copies(hero, 5), 0);
    EXPECT_EQ(Money(MONEY_TYPE::SOUL_STONE), 40);
}

TEST_F(HeroScreensTest, TheExchangeKeepsTheLastCopyAndLockedKinds) {
    const HeroData& locked = Own("legend_1", 4, 3);
    OpenDetail(locked, 4);
    Play("tap HeroDetailUI::LockToggle\n back");
    const HeroData& hero = Own("veteran_1", 5, 4);

    auto* exchange = PopupManager::Popup<SoulChangeUI>("UI/SoulChangeUI");
    exchange->Initialize({});
    // The first cell does not accept a tap, which the driver reports by throwing.
    EXPECT_THROW(Play("tap SoulChangeCellUI::UseHero #1"), drive::Failure);
    // All four copies are picked, but the last one must stay. Three are exchanged at 30 stones
    // each, which gives the 90 below.
    for (int i = 0; i < 4; ++i) exchange->Pick(hero, 5);
    // Sorting arranges the cells anew, and the picks have to survive it.
    exchange->ChangeSort(static_cast<int>(SORT_TYPE::RARE_LOWER));
    Play("expect text contains Last copy\n tap SoulChangeUI::ChangeSoul");
    EXPECT_EQ(HeroGrowth::Copies(hero, 5), 1);
    EXPECT_EQ(Money(MONEY_TYPE::SOUL_STONE), 1000 + 90);
}

TEST_F(HeroScreensTest, AKindNeverOwnedCannotBeLevelled) {
    PopupManager::Popup<NormalDetailUI>("UI/NormalDetailUI")->Initialize(Kind("normal_special"));
    Play("tap NormalDetailUI::LevelUp");
    // Calling the method on a loaded cell goes around any disabled button, so the refusal has to
    // come from LevelUp itself.
    auto* cell = ResourceManager::Load<NormalHeroCellUI>("UI/NormalHeroCellUI");
    cell->Initialize(Kind("normal_special"));
    cell->LevelUp();
    EXPECT_EQ(Coins(), 1'000'000);
    // The page for a kind that is not owned must switch itself off again.
    EXPECT_FALSE(OpenDetail(Kind("legend_1"), 4).Owner().IsActiveSelf());
}

using HeroTutorialTest = PlayTest;

TEST_F(HeroTutorialTest, LevelsOfTheAskedKindCompleteTheStep) {
    Begin(Index(TUTORIAL_LIST::LEVEL_8_UPGRADE), R"("coin": 1000000)");
    UserManager::AddUserHero(DataManager::GetNormalHeroData(8), DataManager::GetNormalHeroData(8)->_star);
    // The second cell belongs to a kind the step does not ask for, so its levels must not count.
    // Holding the first cell then completes the step.
    Play("tap MainUI::OnClickedMenuUI\n tap MenuUI::OnClickedHeroUI\n hold SpecialHeroCellUI::LevelUp #2 5");
    EXPECT_FALSE(PlayScene::TutorialUI()->CurrentComplete());
    Play("hold SpecialHeroCellUI::LevelUp #1 5");
    EXPECT_TRUE(PlayScene::TutorialUI()->CurrentComplete());
}

}  // namespace
