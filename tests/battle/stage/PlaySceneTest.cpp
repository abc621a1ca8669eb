/*
 * Plays whole stages through the running game and checks what happens around the battle: rewards,
 * defeats, waves, dashes, returns, offers and saving. Begin or BeginVeteran sets up the progress,
 * GoTo, Win and Lose drive the stages, and AwaitStage must come before state that belongs to the
 * next stage is read. Steps that a player would take on the screen are written as small scripts
 * for Play. Progress and money sit in static managers, so the steps within a test build on one
 * another.
 */
#include <nlohmann/json.hpp>

#include "core/OptionManager.h"
#include "core/data/DataManager.h"
#include "platform/graphics/Camera.h"
#include "screens/main/hud/MainUI.h"
#include "state/save/SaveFile.h"
#include "state/server/ServerManager.h"
#include "support/PlayTest.h"
#include "support/ScriptedServices.h"

using PlaySceneTest = PlayTest;

TEST_F(PlaySceneTest, AClearPaysCoinsAndEitherFlasksOrFirstTimeGems) {
    // The field tens is how often the gold entry's _max is added to its base _value. It is the
    // stage divided by ten: 23 gives 2 and 31 gives 3.
    struct Case {
        int stage, tens, flasks, gems;
    };
    BeginVeteran(1, 19);
    const EtcData& gold = *DataManager::GetEtcData("get_gold");
    const int flasks = DataManager::GetEtcAmount("get_flask");
    const int gems = DataManager::GetEtcAmount("get_gem");

    // The second clear of stage 20 is of the best stage, the third of one below it.
    for (const Case& clear :
         {Case{20, 2, 0, gems}, {20, 2, 0, 0}, {23, 2, flasks, 0}, {20, 2, 0, 0}, {31, 3, 0, 0}}) {
        SCOPED_TRACE(clear.stage);
        GoTo(clear.stage);
        // With every purse empty, the amounts after the win are the reward alone.
        for (const MONEY_TYPE type : EnumValues<MONEY_TYPE>()) UserManager::SetMoney(type, 0);
        Win();
        EXPECT_EQ(Coins(), static_cast<int>(gold._value) + clear.tens * static_cast<int>(gold._max));
        EXPECT_EQ(Money(MONEY_TYPE::FLASK), clear.flasks);
        EXPECT_EQ(Money(MONEY_TYPE::GEM), clear.gems);
        AwaitStage();
        EXPECT_EQ(UserManager::GetStage(), clear.stage + 1);
    }
}

TEST_F(PlaySceneTest, ADefeatFallsFiveStagesButNotBelowTheFirst) {
    BeginVeteran(1, 20);
    // Six is the edge: 6 - 5 is just 1, while 3 - 5 would be -2 and is held at 1.
    for (const auto& [lost, next] : {std::pair{3, 1}, {6, 1}, {7, 2}, {20, 15}}) {
        GoTo(lost);
        Lose();
        AwaitStage();
        EXPECT_EQ(UserManager::GetStage(), next);
        EXPECT_FALSE(PlayScene::AllDie());
    }
}

TEST_F(PlaySceneTest, TheAdviceToReturnLastsUntilTenStagesBeyondTheDefeat) {
    // The defeat happens at stage 20, so the advice has to survive a win at 29 and end with the
    // win at 30.
    BeginVeteran(20, 40);
    const MainUI& hud = *PlayScene::GetMainUI();
    Lose();
    _game.RunFor(2);
    EXPECT_TRUE(hud.IsEnableReturnAdvise());

    // Hiding the interface only hides the advice. It is back as soon as the interface is shown.
    PlayScene::SceneUIView(false);
    EXPECT_FALSE(hud.IsEnableReturnAdvise());
    PlayScene::SceneUIView(true);
    GoTo(29);
    Win();
    EXPECT_TRUE(hud.IsEnableReturnAdvise());
    AwaitStage();
    Win();
    EXPECT_FALSE(hud.IsEnableReturnAdvise());
}

TEST_F(PlaySceneTest, AWaveWaitsWhileMoreThanTenZombiesAreOut) {
    Begin(1);
    // With attacks off, the heroes do not thin out the eleven zombies, and the count stays above
    // the limit of ten.
    OptionManager::EnableAttack(false);
    for (int i = 0; i < 11; ++i) ObjectManager::CreateZombie("zombie_1");
    _game.RunFor(6);
    EXPECT_EQ(ObjectManager::GetZombieCount(), 11);

    // One zombie fewer leaves exactly ten, which no longer holds the wave back. It arrives within
    // two steps and lifts the count above ten again.
    ObjectManager::GetZombieList().front()->Owner().SetActive(false);
    _game.Step(2);
    EXPECT_GT(ObjectManager::GetZombieCount(), 10);
}

TEST_F(PlaySceneTest, AnEmptyFieldIsNoDefeatWhileAHeroIsQueued) {
    BeginVeteran(20, 40);
    PopupManager::OKPopup("popup_ok");
    ObjectManager::ReleaseHeroes();
    UserManager::AddScoutHero(DataManager::GetHeroData("normal_2"));
    _game.RunFor(5);
    // A defeat would have dropped the stage from 20 to 15.
    EXPECT_EQ(UserManager::GetStage(), 20);

    // Going back closes the popup, after which the queued hero takes the field.
    Play("back\n within 2 heroes == 1");
}

TEST_F(PlaySceneTest, TearingTheFieldDownInTheLastWavePaysNothingAndStartsNothing) {
    Begin(1);
    for (int wave = 1; wave <= 3; ++wave) {
        // Emptying the field brings on the next wave, so the loop ends with the third one
        // standing.
        ObjectManager::ReleaseZombies();
        ASSERT_TRUE(_game.RunUntil(6, [] { return ObjectManager::GetZombieCount() > 0; }));
    }
    UserManager::AddTimerItem(TIMER_ITEM::AUTO_PLAY, 60);
    PlayScene::GetMainUI()->OnClickedAutoUI(true);

    // This removes heroes and zombies together, which could pass for a defeat or for a clear.
    // Neither may be counted, even with auto play ready to carry on.
    PlayScene::ReleaseSceneAll();
    _game.RunFor(3);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(UserManager::GetStage(), 1);
    EXPECT_FALSE(PlayManager::GetStageStart());
    EXPECT_TRUE(ObjectManager::GetHeroList().empty());
}

TEST_F(PlaySceneTest, ATreasureBoxComesEveryFewStagesAndEveryThirdWantsAnAdvert) {
    BeginVeteran(37, 50);
    // Starts stages until the box counter moves. The cap of ten keeps the loop finite if no box
    // comes, and the range check then reports it.
    const auto awaitBox = [this] {
        const int shown = PlayManager::GetTresureCount();
        int starts = 0;
        for (; PlayManager::GetTresureCount() == shown && starts < 10; ++starts) GoTo(37);
        EXPECT_TRUE(starts >= 3 && starts <= 7) << starts;
        _game.RunFor(1);
    };

    awaitBox();
    Play("tap PlayScene::OnClickTresureBox\n tap PlayScene::OnClickTresureBox");
    EXPECT_EQ(Coins(), 135);

    awaitBox();
    // An untouched box outlives one new stage but not the second.
    GoTo(37);
    EXPECT_TRUE(PlayScene::IsTresureBox());
    GoTo(37);
    Play("expect PlayScene::OnClickTresureBox == absent");

    awaitBox();
    // The third box is the one with an advert: a tap opens its popup, and backing out pays no
    // gems. Once adverts are waived, the same tap pays at once.
    EXPECT_FALSE(PlayScene::IsTresureBox());
    Play("tap PlayScene::OnClickTresureBox\n expect popups contains UI/TresureADUI\n back\n wait 1");
    EXPECT_EQ(Money(MONEY_TYPE::GEM), 0);
    UserManager::SetAdRewardUnlimited(true);
    Play("tap PlayScene::OnClickTresureBox");
    EXPECT_EQ(Money(MONEY_TYPE::GEM), 20);
}

TEST_F(PlaySceneTest, ADashIsRefusedBetweenStagesAndNeverPassesTheBestStage) {
    BeginVeteran(95, 97);
    PlayScene::StartGame(95);
    // The stage has been asked for but has not begun, so the dash is refused and must not be used
    // up.
    PlayScene::DashStage();
    EXPECT_EQ(UserManager::GetDashCount(), 1);

    AwaitStage();
    PlayScene::DashStage();
    EXPECT_EQ(UserManager::GetDashCount(), 0);
    AwaitStage();
    EXPECT_EQ(UserManager::GetStage(), 97);
    EXPECT_EQ(UserManager::GetMaxStage(ATTRIBUTE_TYPE::NORMAL), 97);
    // From 95 to 97 two stages are skipped, and each pays 125.
    EXPECT_EQ(Coins(), 2 * 125);
}

TEST_F(PlaySceneTest, AReturnEndsADashAndWaitsForTheChoiceOfAMap) {
    BeginVeteran(23, 100);
    Play("tap MainUI::OnClickedDashStage\n wait 1\n expect text contains Dash!");
    PlayScene::BeginReturn();
    // The wait is long enough for a stage to begin by itself. None may, because the map has not
    // been chosen.
    Play("wait 20\n expect text lacks Dash!");
    EXPECT_FALSE(PlayManager::GetStageStart());
    EXPECT_EQ(Coins(), 0);

    Play("tap StageSelectUI::ViewAttributeLink\n expect popups contains UI/SynastryUI\n back\n wait 1");
    Play("tap PlayScene::StartStageType(frost)");
    AwaitStage();
    EXPECT_EQ(UserManager::GetStageType(), ATTRIBUTE_TYPE::FROST);
    EXPECT_EQ(UserManager::GetStage(), 1);
    // Each map keeps its own best stage, so the 100 reached before does not carry over to the new
    // one.
    EXPECT_EQ(UserManager::GetMaxStage(ATTRIBUTE_TYPE::FROST), 1);
    EXPECT_FALSE(UserManager::AvailableReset());

    // The dash that was cut short does not stand in the way of the next.
    UserManager::IncreaseDashCount(1);
    // A dash cannot pass the best stage, so there must be one above the current stage.
    UserManager::SetMaxStage(5);
    GoTo(1);
    PlayScene::DashStage();
    EXPECT_EQ(UserManager::GetDashCount(), 0);
}

TEST_F(PlaySceneTest, TheMergeKickComesBackToRestAndFollowsItsOption) {
    Begin(1);
    const Camera& camera = *Camera::Main();
    const float rest = camera.FieldOfView();
    PlayScene::StartMergeCamera();
    // The second kick comes while the first is still running. If it took the shifted view for the
    // resting one, the camera would not return to its exact starting value.
    PlayScene::StartMergeCamera();
    EXPECT_LT(camera.FieldOfView(), rest);
    _game.RunFor(0.2f);
    EXPECT_EQ(camera.FieldOfView(), rest);

    OptionManager::EnableVibration(false);
    PlayScene::StartMergeCamera();
    EXPECT_EQ(camera.FieldOfView(), rest);
}

TEST_F(PlaySceneTest, ALegendOfferIsDroppedOnceItsTimeIsUp) {
    Begin(1);
    UserManager::AddLegendOffer("legend_1");
    _game.RunFor(2);
    ASSERT_EQ(UserManager::GetLegendOffer().size(), 1u);

    // The clock moves by the time left plus one second: an offer ending at 1000 when it is 400
    // needs 601.
    Play(fmt::format("clock +{}",
                     UserManager::GetLegendOffer()[0]._time - ServerManager::GetNetworkTime(true) + 1));
    _game.RunFor(2);
    EXPECT_TRUE(UserManager::GetLegendOffer().empty());
}

TEST_F(PlaySceneTest, AQuitThatTheBackendRefusesToSaveKeepsTheProgressInTheLocalFile) {
    // The backend has to be in place before the game begins and uses it. The refusal is added
    // later, so that only saves from then on fail.
    auto& backend = Backend::Install(std::make_unique<ScriptedBackend>(_home.Path() / "refusing.db"));
    Begin(1);
    UserManager::AddMoney(MONEY_TYPE::COIN, 4321);
    backend.Refuse("set_data", BACKEND_ERROR::ACCOUNT_NOT_FOUND);

    Play("back\n wait 0.5\n tap OkCancelUI::OnClickOK\n within 2 quit == true");
    EXPECT_EQ(nlohmann::json::parse(SaveFile::Read().at("default"))["coin"], 4321);
}
