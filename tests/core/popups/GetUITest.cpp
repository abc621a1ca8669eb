/*
 * Fills PopupManager's list of rewards, opens the popups that show it and reads their texts and
 * pictures back from the slots. The list is shared static state: it is cleared first, then filled,
 * then shown, and it can be shown again in the other form without being refilled. RewardPopup
 * shows the rewards as a list and RewardSinglePopup shows one alone. The last test follows the
 * callback and the game speed when a popup closes.
 */
#include <gmock/gmock.h>

#include "core/popups/PopupManager.h"
#include "core/resources/ResourceManager.h"
#include "core/text/StringManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "state/UserManager.h"
#include "support/GameTest.h"

namespace {

using enum REWARD_LIST;
using testing::ElementsAre;

class RewardPopups : public GameTest {
protected:
    RewardPopups() { Play("start"); }

    // The slots that show, in their order.
    static std::vector<Object*> Slots() {
        std::vector<Object*> slots;
        // Looks at the popup opened last, so at least one has to be open when this is called.
        for (Object* slot : PopupManager::GetOpenPopups().back()->Find("Rewards")->Children()) {
            if (slot->IsActive()) slots.push_back(slot);
        }
        return slots;
    }
    static std::string TextOf(const Object* slot) { return slot->GetInChildren<Text>()->GetText(); }
    static std::vector<std::string> PicturesOf(const Object* slot) {
        std::vector<std::string> paths;
        for (const Image* image : slot->GetAllInChildren<Image>()) {
            const Sprite* sprite = image->IsShown() ? image->GetSprite() : nullptr;
            // Hidden images and the rays behind a reward are left out, so what remains is the
            // picture of the reward itself and its badges.
            if (sprite && sprite->path != "Image/rays") paths.push_back(sprite->path);
        }
        return paths;
    }
};

TEST_F(RewardPopups, WordEachKindInBothForms) {
    const auto text = [](const char* id, auto... values) { return StringManager::Format(id, values...); };
    const struct {
        REWARD_LIST kind;
        int value;
        std::string inList;
        // A row that gives only three values gets the list wording here too. Only REFILL is worded
        // differently when it stands alone.
        std::string alone = inList;
    } cases[] = {
        {GOLD, 1234567, "Coins ×1,234,567"},
        {DNA, 1200, "Soul stone ×1,200"},
        {SCOUT_TICKET, 2, "Recruit tickets ×2"},
        {REFILL, 3, "×3", "Level 1 hero ×3"},
        {WP, 1500, text("hero_ui_count", "1,500")},
        {AUTO_PLAY, 7200, text("reward_auto_play_h", 2)},
        {AUTO_PLAY, 5400, text("reward_auto_play_hm", 1, 30)},
        {AUTO_PLAY, 0, text("reward_auto_play_h", 0)},
        {FAST, 1800, text("reward_fast_play_m", 30)},
        {FAST, 90, text("reward_fast_play_ms", 1, 30)},
        {FAST, 45, text("reward_fast_play_s", 45)},
    };
    // Times are given in seconds and worded by the units they need: 5400 is 1 hour 30 minutes, 90
    // is 1 minute 30 seconds, and 0 auto play falls back to the form for hours.
    for (const auto& [kind, value, inList, alone] : cases) {
        PopupManager::ClearReward();
        PopupManager::AddReward(kind, value);
        PopupManager::RewardPopup();
        ASSERT_EQ(Slots().size(), 1u);
        EXPECT_EQ(TextOf(Slots()[0]), inList);
        // Nothing is added in between: the second popup shows the same list, and Slots now reads
        // from this one.
        PopupManager::RewardSinglePopup();
        EXPECT_EQ(TextOf(Slots()[0]), alone);
        PopupManager::ResetAll();
    }
}

TEST_F(RewardPopups, EveryKindHasAPicture) {
    PopupManager::ClearReward();
    // The loop runs over the enum itself, so a new kind without a picture fails here. The kinds
    // must not be merged either, as each one needs its own slot.
    for (const REWARD_LIST kind : EnumValues<REWARD_LIST>()) PopupManager::AddReward(kind, 1);
    PopupManager::RewardPopup();
    ASSERT_EQ(Slots().size(), EnumValues<REWARD_LIST>().size());
    for (const Object* slot : Slots()) EXPECT_EQ(PicturesOf(slot).size(), 1u) << slot->Name();
}

TEST_F(RewardPopups, ASecondLineOfAKindShowsItsOwnPicture) {
    PopupManager::ClearReward();
    PopupManager::AddReward(HERO, 1, ATTRIBUTE_TYPE::NORMAL, "normal_10");
    PopupManager::AddReward(HERO, 2, ATTRIBUTE_TYPE::BLAZE, "hero_2");
    PopupManager::RewardPopup();
    EXPECT_THAT(PicturesOf(Slots()[0]),
                ElementsAre("Image/Character/normal_10", "Image/Icon/attribute_normal"));
    // The second hero must not repeat the first one's portrait or attribute. It also has a star,
    // which the normal hero lacks.
    EXPECT_THAT(PicturesOf(Slots()[1]),
                ElementsAre("Image/Character/hero_2", "Image/Icon/attribute_blaze", "Image/Icon/star_1"));
    EXPECT_EQ(Slots()[1]->Find("Face")->Parent()->Get<Widget>()->GetBackground().color,
              ResourceManager::HERO_COLOR);
    Play("tap GetUI::Close");

    PopupManager::ClearReward();
    PopupManager::AddReward(AUTO_PLAY, 7200);
    PopupManager::AddReward(AUTO_PLAY, 60);
    PopupManager::RewardPopup();
    ASSERT_EQ(Slots().size(), 2u);
    // A single picture means that nothing of the heroes shown before is left in the slot. The 60
    // seconds come first although they were added last.
    EXPECT_THAT(PicturesOf(Slots()[0]), ElementsAre("Image/Icon/auto_time"));
    EXPECT_EQ(TextOf(Slots()[0]), StringManager::Format("reward_auto_play_m", 1));
    EXPECT_EQ(TextOf(Slots()[1]), StringManager::Format("reward_auto_play_h", 2));
}

TEST_F(RewardPopups, FastTimeStartsWhenThePopupCloses) {
    int answers = 0;
    PopupManager::ClearReward();
    PopupManager::RewardPopup();
    // With nothing to show, the callback is answered with true at once. Adding ok counts only the
    // answers that are true.
    PopupManager::RewardSinglePopup([&](bool ok) { answers += ok; });
    EXPECT_EQ(answers, 1);

    // Granting gives the player the time, and adding it to the list only makes the popup show it.
    // The speed stays at 1 while the popup is open and rises when back closes it, which also
    // brings the second answer.
    UserManager::GrantReward(FAST, 600);
    PopupManager::AddReward(FAST, 600);
    PopupManager::RewardSinglePopup([&](bool ok) { answers += ok; });
    EXPECT_EQ(Time::Speed(), 1);
    Play("back");
    EXPECT_GT(Time::Speed(), 1);
    EXPECT_EQ(answers, 2);
}

}  // namespace
