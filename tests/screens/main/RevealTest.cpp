/*
 * Plays through the popups that reveal a merged or evolved hero, the merge cut scene and the
 * turning model previews. Scripts given to Play press keys, move time with wait and check the
 * result, while direct calls open screens and read state the script does not reach. Most timing
 * checks come in pairs, one just before a screen starts to accept a tap and one just after.
 * Preview slots and the merge camera are reached through static calls, so a test sees whatever the
 * last screen left in them.
 */
#include "battle/BattleHooks.h"
#include "core/data/DataManager.h"
#include "platform/graphics/Camera.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Input.h"
#include "screens/main/preview/MergeAnimation.h"
#include "screens/main/preview/Preview.h"
#include "screens/main/preview/PreviewControl.h"
#include "screens/main/reveal/EvolveResultUI.h"
#include "screens/main/reveal/MergeResultUI.h"
#include "support/PlayTest.h"

namespace {

class RevealTest : public PlayTest {
protected:
    void SetUp() override { BeginVeteran(1, 1); }

    // Counts active children only, so a replaced model that is merely switched off does not add to
    // the result.
    static int ModelsIn(int slot) {
        return static_cast<int>(
            std::ranges::count_if(Preview::GetPreviewModel(slot)->Children(), &Object::IsActive));
    }

    static void Merge(const char* first, const char* second) {
        Hero* a = ObjectManager::NewCreateHero(first);
        Hero* b = ObjectManager::NewCreateHero(second);
        ObjectManager::MergeHero(a, b);
    }
};

TEST_F(RevealTest, ANewHeroCannotBeWipedAwayAndIsPlacedOnceAtTheClose) {
    int closed = 0;
    PopupManager::Popup<MergeResultUI>("UI/MergeResultUI")->Initialize("normal_4", [&] { ++closed; });
    EXPECT_TRUE(PlayManager::GetMergeUION());
    // At 0.4 s both the tap and the back key must be ignored. The count of 2 shows that the new
    // hero is not on the field while its popup is open.
    Play("wait 0.4\n touch 360 600\n back\n expect popups contains UI/MergeResultUI\n expect heroes == 2");

    // The tap now lands at 0.4 + 0.7 = 1.1 s and closes the popup. The two further seconds leave
    // time for a second placement to show up, which would make the count 4.
    Play("wait 0.7\n touch 360 600\n expect popups.length == 0\n wait 2\n expect heroes == 3");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(PlayManager::GetMergeUION());
}

TEST_F(RevealTest, ANewHeroStaysAboveTheScreensThatOpenWhileItShows) {
    BattleHooks::Get().ShowDiscoveredHero("normal_4");
    PlayScene::CheckAttendance();
    // The back key goes to the reveal on top, which refuses it this early, so none of the three
    // popups closes.
    Play("open UI/OptionUI\n back\n expect popups.length == 3");
    EXPECT_EQ(PopupManager::GetOpenPopups().back()->TemplatePath(), "UI/MergeResultUI");
}

TEST_F(RevealTest, AnEvolutionHasItsGradesColoursAndQueuesNothing) {
    auto* screen = PopupManager::Popup<EvolveResultUI>("UI/EvolveResultUI");
    screen->Initialize("legend_1", 5);
    EXPECT_FALSE(screen->Owner().Find("get_normal")->IsActive());
    EXPECT_EQ(screen->Owner().Find("Glow")->Get<ParticleSystem>()->StartColor(),
              Color::FromBytes(82, 0, 255, 251));

    // Two heroes remain after the wait, whereas closing a merge reveal adds one to the field.
    Play("wait 1.1\n back\n expect popups.length == 0\n wait 2\n expect heroes == 2");
    // The detail screen below goes on showing this slot.
    EXPECT_EQ(Preview::GetPreviewModel(0)->LocalRotation(),
              Quat::Euler(DataManager::GetPreviewData("legend_1")->_rot));
}

TEST_F(RevealTest, TheCutSceneRunsItsFourSecondsAndASecondOneTakesOverItsStage) {
    Merge("normal_10", "normal_10");
    Play("expect text contains You got weapon parts!\n wait 1");
    // Kept to compare after the second merge, which must draw into this same target.
    const TexturePtr film = PlayScene::MergeCamera()->Target();

    Merge("normal_special", "normal_special");
    EXPECT_EQ(Object::FindAllShown<MergeAnimation>().size(), 1u);
    EXPECT_EQ(PlayScene::MergeCamera()->Target(), film);
    Play("expect text contains You got special weapon parts!");
    // The second scene counts its own time. Had it inherited the second already played, 1 + 3.6 =
    // 4.6 s would be past the four and the tap would close it. The next script reaches 3.6 + 0.5 =
    // 4.1 s.
    Play("wait 3.6\n touch 360 600\n back\n expect popups.length == 1\n expect text lacks Tap to continue");

    Play("wait 0.5\n expect text contains Tap to continue\n touch 360 600\n expect popups.length == 0");
    EXPECT_TRUE(Object::FindAllShown<MergeAnimation>().empty());
    EXPECT_FALSE(PlayManager::GetMergeUION());
    // Copies are kept per star, so the inner loop adds them up. Two merges must give two, although
    // the first one's scene was cut short.
    int specials = 0;
    for (const UserHeroData& hero : UserManager::GetUserHero()) {
        if (!DataManager::GetHeroData(hero._id)->IsSpecial()) continue;
        for (const int copies : hero._count) specials += copies;
    }
    EXPECT_EQ(specials, 2);
}

TEST_F(RevealTest, ASlotHoldsOneModelAndKeepsATextureOfTheRightSize) {
    Preview::ChangeModel(*DataManager::GetHeroData("hero_1"), Preview::SECOND_SLOT);
    Preview::ChangeModel(*DataManager::GetHeroData("hero_2"), Preview::SECOND_SLOT);
    EXPECT_EQ(ModelsIn(Preview::SECOND_SLOT), 1);
    EXPECT_EQ(Preview::GetPreviewModel(Preview::SECOND_SLOT)->LocalPosition().x, 20);

    // A weak pointer does not keep the texture alive, so expired() tells whether the preview has
    // let go of it. The first size must leave the texture in place and the second must replace it.
    const std::weak_ptr<const Texture> first = Preview::GetTexture(Preview::BARRIER_SLOT);
    Preview::ChangeSize(670, 370);
    EXPECT_FALSE(first.expired());
    Preview::ChangeSize(600, 300);
    EXPECT_TRUE(first.expired());
}

TEST_F(RevealTest, ADragTurnsTheModelUntilItsViewIsHidden) {
    Preview::ChangeAutoTurret();
    const Object& model = *Preview::GetPreviewModel(0);
    const Vec3 facing = model.Forward();
    auto& control = Object::Create("View").Add<PreviewControl>();
    const auto moveTo = [&](float x) {
        // The move is only queued here, and the one step lets the control see it before the next
        // check.
        Input::PushMove({x, 500});
        _game.Step(1);
    };

    moveTo(300);
    control.OnClickDownPreview();
    moveTo(330);
    EXPECT_GT(model.Forward().x, facing.x) << "its face follows the finger";
    moveTo(300);
    EXPECT_LT(Distance(model.Forward(), facing), 1e-4f);

    // No release was sent, so the press is still held when the view is hidden. Hiding must end the
    // drag, or the jump from 300 to 400 would turn the model.
    control.Owner().SetActive(false);
    control.Owner().SetActive(true);
    moveTo(400);
    EXPECT_LT(Distance(model.Forward(), facing), 1e-4f);
}

}  // namespace
