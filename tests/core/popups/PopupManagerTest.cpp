/*
 * Opens, stacks, closes and fades popups through the static PopupManager and checks what the
 * player would see: the draw order, the back key, touches and answers. The fixture sets up
 * ResourceManager and PopupManager and defines a plain screen to open. The tests move time on by
 * hand with Step and RunFor, so a fade or a clean-up shows its result only after the frames it
 * needs. Answers of boxes land in _answers through the callback that Note makes.
 */
#include "core/popups/Captions.h"
#include "core/popups/OkCancelUI.h"
#include "core/popups/PopupManager.h"
#include "core/resources/ResourceManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Ui.h"
#include "support/UiTest.h"

namespace {

class Popups : public UiTest {
protected:
    Popups() {
        ResourceManager::Initialize();
        PopupManager::Initialize();
        Define("UI/Plain", R"(<Dialog component="PopupBase"/>)");
    }

    // The last entry is the popup drawn on top, which need not be the newest. At least one must be
    // open, since back() on an empty list is undefined.
    static Object& Top() { return *PopupManager::GetOpenPopups().back(); }
    static int OrderOf(const Object* ui) { return ui->Get<Canvas>()->SortingOrder(); }
    PopupCallback Note() {
        return [this](bool ok) { _answers.push_back(ok); };
    }

    std::vector<bool> _answers;
};

TEST_F(Popups, DrawInTheOrderOfOpeningWithBoxesOnTop) {
    EXPECT_EQ(PopupManager::Popup("UI/Missing"), nullptr);
    EXPECT_EQ(OrderOf(PopupManager::Popup("UI/Plain")), 1000);
    EXPECT_EQ(OrderOf(PopupManager::Popup("UI/Plain")), 1001);
    PopupManager::OKPopup("notice");
    const Object* later = PopupManager::Popup("UI/Plain");
    // The order is 1000 plus the place in the stack, and a box gets 10000 more. The box came third
    // and has 11002; the screen opened after it still counts it and gets 1003.
    EXPECT_EQ(OrderOf(later), 1003);
    EXPECT_EQ(OrderOf(&Top()), 11002);

    PopupManager::ResetAll();
    EXPECT_FALSE(later->IsActive());
    EXPECT_TRUE(Logged("Release UI : Plain"));
    EXPECT_EQ(PopupManager::GetCount(), 0);
    EXPECT_EQ(OrderOf(PopupManager::Popup("UI/Plain")), 1000);
}

TEST_F(Popups, AScreenWithoutACanvasIsRefusedByName) {
    Define("UI/Bare", R"(<Object component="PopupBase"/>)");
    EXPECT_EQ(PopupManager::Popup("UI/Bare"), nullptr);
    EXPECT_TRUE(Logged("UI/Bare has no canvas"));
    EXPECT_EQ(PopupManager::GetCount(), 0);
    EXPECT_FALSE(PopupManager::Back());
    // A refused screen takes up no place, so the next one starts at 1000.
    EXPECT_EQ(OrderOf(PopupManager::Popup("UI/Plain")), 1000);
}

TEST_F(Popups, OneThatHidesItselfIsDroppedAndPooled) {
    Object* first = PopupManager::Popup("UI/Plain");
    first->SetActive(false);
    // The entry outlives the hiding until the next frame drops it.
    EXPECT_EQ(PopupManager::GetCount(), 1);
    Step();
    EXPECT_EQ(PopupManager::GetCount(), 0);
    EXPECT_EQ(PopupManager::Popup("UI/Plain"), first);

    // Closed and reopened within one frame, the object may still have its old entry when the frame
    // comes, and clearing that must leave the new showing alone.
    first->Get<PopupBase>()->Close();
    EXPECT_EQ(PopupManager::Popup("UI/Plain"), first);
    Step();
    EXPECT_TRUE(first->IsActive()) << "the entry of its last showing must not close it";
}

TEST_F(Popups, TheLoadingOverlaySwallowsBackAndTouchesBelowIt) {
    EXPECT_FALSE(PopupManager::Back());
    PopupManager::EnableLoadingUI();
    EXPECT_TRUE(PopupManager::Back());

    const Object* screen = PopupManager::Popup("UI/Plain");
    PopupManager::EnableLoadingUI();
    EXPECT_TRUE(PopupManager::Back());
    EXPECT_TRUE(screen->IsActive());
    // The second call puts the overlay above the screen that was opened in between: it is the
    // third opening, so 11000 + 2.
    EXPECT_EQ(Ui::HitTest({360, 640})->GetCanvas()->SortingOrder(), 11002);

    PopupManager::OKPopup("network_error", Note());
    // The box lies above the overlay, so the key reaches it and counts as a no, which is answered
    // once the box has faded out.
    EXPECT_TRUE(PopupManager::Back());
    RunFor(0.5f);
    EXPECT_EQ(_answers, std::vector{false});

    PopupManager::DisableLoadingUI();
    EXPECT_TRUE(PopupManager::Back());
    EXPECT_FALSE(screen->IsActive());
}

TEST_F(Popups, ACaptionDrawsOnTopButTheBackKeyGoesToTheScreenBelow) {
    const Object* screen = PopupManager::Popup("UI/Plain");
    PopupManager::SimpleRewardPopup("claimed");
    const std::vector<SimpleRewardUI*> captions = Object::FindAllShown<SimpleRewardUI>();
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_GT(OrderOf(&captions[0]->Owner()), OrderOf(screen));
    // The caption is not counted as an open popup, so Back passes it by and closes the screen.
    EXPECT_EQ(PopupManager::GetCount(), 1);

    EXPECT_TRUE(PopupManager::Back());
    EXPECT_FALSE(screen->IsActive());
    EXPECT_TRUE(captions[0]->IsShown());

    Step();
    EXPECT_FALSE(PopupManager::Back()) << "a caption has no use for the key";
    RunFor(1.6f);
    EXPECT_TRUE(Object::FindAllShown<SimpleRewardUI>().empty());
}

TEST_F(Popups, ABoxAnswersOnceAndCanBeReopenedByItsAnswer) {
    PopupManager::OKCancelPopup("first", [this](bool ok) {
        _answers.push_back(ok);
        PopupManager::OKCancelPopup("second", Note());
    });
    auto& box = *Top().Get<OkCancelUI>();
    RunFor(0.5f);

    box.OnClickOK();
    // The click only starts the closing; the answer waits for its end. Until then neither the
    // other button nor the back key may change it.
    Step(2);
    box.OnClickCancel();
    PopupManager::Back();
    EXPECT_TRUE(_answers.empty());
    RunFor(1);
    EXPECT_EQ(_answers, std::vector{true});
    // The answer comes after the box is free again, so the second question gets the same object,
    // and it must be back at full alpha.
    EXPECT_EQ(&Top(), &box.Owner());
    EXPECT_EQ(Top().Get<CanvasGroup>()->Alpha(), 1);

    PopupManager::TouchEvent(Top().Find("Buttons")->Children()[0]->Get<Widget>()->ScreenRect().Center());
    RunFor(0.5f);
    EXPECT_EQ(_answers, (std::vector{true, false}));
}

TEST_F(Popups, FadesFollowTheSpeedFactor) {
    Time::SetSpeed(2);
    PopupManager::OKPopup("notice");
    Step(5);
    // Half the alpha after five steps means ten for the whole fade; six more steps pass that
    // point, and the alpha must stop at exactly 1.
    EXPECT_NEAR(Top().Get<CanvasGroup>()->Alpha(), 0.5f, 0.01f);
    Step(6);
    EXPECT_EQ(Top().Get<CanvasGroup>()->Alpha(), 1);
}

TEST_F(Popups, TheCurtainStaysAfterAFadeOutAndGoesAfterAFadeIn) {
    int finished = 0;
    PopupManager::FadeOut([&] { ++finished; }, true, 0.5f, 0.5f);
    RunFor(1.9f);
    EXPECT_EQ(finished, 0);
    RunFor(0.2f);
    EXPECT_EQ(finished, 1);
    // The corner is hit only while the curtain is up, so the same point later shows that it no
    // longer catches touches.
    EXPECT_EQ(Ui::HitTest({5, 5})->GetBackground().color, Color::BLACK);

    PopupManager::FadeIn([&] { ++finished; });
    RunFor(1.1f);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(Ui::HitTest({5, 5}), nullptr);
}

}  // namespace
