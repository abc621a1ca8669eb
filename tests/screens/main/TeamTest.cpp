/*
 * Edits the field team and the boss team in the team editor and compares the result with the
 * heroes that really stand on the field. Each test opens the editor through Edit, taps through a
 * script and then reads Fielded, which first gives the game time to bring the field in line with
 * the team. Changes made in the editor count only after ConfirmTeam.
 */
#include "core/data/DataManager.h"
#include "drive/Finger.h"
#include "screens/main/team/TeamChangeUI.h"
#include "support/PlayTest.h"

namespace {

class TeamTest : public PlayTest {
protected:
    // The candidates come in this order. The first stands on the field, and the field team holds two.
    TeamTest() {
        BeginVeteran(1, 1);
        for (const auto& [id, star] : {std::pair("legend_1", 4), {"hero_1", 4}, {"veteran_1", 4}}) {
            UserManager::AddUserHero(DataManager::GetHeroData(id), star);
        }
        // The stored team and the field are filled separately here, so both must name legend_1 at
        // four stars for a test to start from a matching state.
        UserManager::ClearTeam();
        UserManager::AddTeam({DataManager::GetHeroData("legend_1"), 4, 0});
        ObjectManager::CreateHero("legend_1", 4);
    }

    static void Edit(TEAM_CHANGE_TYPE type) {
        PopupManager::Popup<TeamChangeUI>("UI/TeamChangeUI")->Initialize(type, {});
    }

    // Lists each special hero as id*star with a trailing space, in field order, such as "hero_1*4
    // veteran_1*4 ".
    std::string Fielded() {
        _game.RunFor(1.2f);
        std::string fielded;
        for (const Hero* hero : ObjectManager::GetSpecialHeroList())
            fielded += fmt::format("{}*{} ", hero->GetHeroID(), hero->GetStar());
        return fielded;
    }
};

TEST_F(TeamTest, OnlyAConfirmedEditChangesTheFieldAndOnlyWithinItsSlots) {
    Edit(TEAM_CHANGE_TYPE::NORMAL);
    // Leaving with back drops the removal, so legend_1 stays.
    Play("tap TeamChangeUI::RemoveTeam(0)\nback");
    EXPECT_EQ(Fielded(), "legend_1*4 ");

    Edit(TEAM_CHANGE_TYPE::NORMAL);
    // With legend_1 still in place, cell 2 fills the second and last slot, and cell 3 meets the
    // full team. Back closes just the message, after which removing slot 0 makes room for
    // veteran_1.
    Play(R"(tap TeamChangeCellUI::UseHero #2
            tap TeamChangeCellUI::UseHero #3
            expect text contains The team is full
            back
            wait 0.4
            tap TeamChangeUI::RemoveTeam(0)
            tap TeamChangeCellUI::UseHero #3
            tap TeamChangeUI::ConfirmTeam)");
    EXPECT_EQ(Fielded(), "hero_1*4 veteran_1*4 ");
}

TEST_F(TeamTest, AMemberChosenAtAnotherStarFightsAtThatStar) {
    UserManager::AddUserHero(DataManager::GetHeroData("legend_1"), 6);
    Edit(TEAM_CHANGE_TYPE::NORMAL);
    // The six-star copy is barred as the same hero while the four-star one holds a slot, so that
    // one has to go first.
    Play(R"(expect text contains Same hero in team
            tap TeamChangeUI::RemoveTeam(0)
            tap TeamChangeCellUI::UseHero #2
            tap TeamChangeUI::ConfirmTeam)");
    EXPECT_EQ(Fielded(), "legend_1*6 ");
}

TEST_F(TeamTest, AMemberEvolvedFromTheEditorKeepsItsPlaceAtTheNewStar) {
    // A second four-star copy and the stones let the evolution to five stars go through.
    UserManager::AddUserHero(DataManager::GetHeroData("legend_1"), 4);
    UserManager::SetMoney(MONEY_TYPE::SOUL_STONE, 10000);
    Edit(TEAM_CHANGE_TYPE::NORMAL);
    Play(R"(tap TeamChangeUI::OnClickedTeamIcon(0)
            tap HeroDetailUI::EvolutionTab
            tap HeroDetailUI::Evolution
            tap EvolveUI::Evolution
            wait 3
            back
            wait 0.3
            tap HeroDetailUI::Close
            tap TeamChangeUI::ConfirmTeam)");
    EXPECT_EQ(Fielded(), "legend_1*5 ");
}

TEST_F(TeamTest, EverySlotBeyondTheFieldTeamsRoomIsLockedEvenWhenFilled) {
    UserManager::AddTeam({DataManager::GetHeroData("hero_1"), 4, 0});
    UserManager::AddTeam({DataManager::GetHeroData("veteran_1"), 4, 0});
    // Three members are stored although the field team has room for two. Four locks out of six
    // slots therefore include the filled third one.
    for (const auto& [type, locks] : {std::pair{TEAM_CHANGE_TYPE::NORMAL, 4}, {TEAM_CHANGE_TYPE::BOSS, 0}}) {
        Edit(type);
        Play("wait 0.3");
        EXPECT_EQ(drive::Finger::Controls("TeamChangeUI::OnClickedForge").size(), locks);
        PopupManager::ResetAll();
    }
}

TEST_F(TeamTest, TheBossTeamIsItsOwn) {
    Edit(TEAM_CHANGE_TYPE::BOSS);
    // The repeated tap has to pick another hero each time, since the team must end with three
    // members.
    for (int i = 0; i < 3; ++i) Play("tap TeamChangeCellUI::UseHero");
    Play("tap TeamChangeUI::ConfirmTeam");
    EXPECT_EQ(UserManager::GetBossTeam().size(), 3);
    // Confirming the boss team must leave the field as the constructor set it.
    EXPECT_EQ(Fielded(), "legend_1*4 ");
}

}  // namespace
