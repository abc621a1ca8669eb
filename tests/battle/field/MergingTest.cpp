/*
 * Merges heroes by drag and by direct calls to MergeHero, and checks the field, the owned counts
 * and the entries in _screens. PickUp and DropAt feed pointer events and step frames so that the
 * game sees them. A merge takes both parents off the field and out of the player's count and,
 * below the top kinds, adds a higher one; a kind the player has not met brings a reveal, which
 * Discover prevents.
 */
#include "core/popups/OkCancelUI.h"
#include "core/popups/PopupManager.h"
#include "core/resources/ResourceManager.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/GroundMarks.h"
#include "platform/scene/Input.h"
#include "support/BattleTest.h"

namespace {

using Texts = std::vector<std::string>;

class MergingTest : public BattleTest {
protected:
    // Pixel needs a main camera, and a drag needs ground under the finger to find its place.
    MergingTest() {
        Instantiate(R"(<Camera main="true" position="0 27 -46" rotation="28 0 0"/>)");
        Instantiate(R"(<Collider layer="ground" size="40 0 40"/>)");
    }

    // The hero is owned as well as placed, because a merge takes its parents out of the owned
    // count too.
    static Hero& Place(const std::string& id, Vec3 at = {}) {
        const HeroData* data = DataManager::GetHeroData(id);
        UserManager::AddUserHero(data, data->_star);
        return *ObjectManager::CreateHero(id, data->_star, at);
    }

    // Leaves the kind known with a count of 0, so a merge into it shows no discovery.
    static void Discover(const std::string& id) {
        const HeroData* data = DataManager::GetHeroData(id);
        UserManager::AddUserHero(data, data->_star);
        UserManager::RemoveUserHero(id, data->_star);
    }

    static int Owned(const std::string& id) { return UserManager::GetUserHero(id)->GetTotalCount(); }

    static Texts Field() {
        Texts ids;
        for (const Hero* hero : ObjectManager::GetHeroList()) ids.push_back(hero->GetHeroID());
        return ids;
    }

    static Vec2 Pixel(Vec3 point) { return *Camera::Main()->WorldToScreen(point); }

    void PickUp(const Hero& hero) {
        Input::PushPress(Pixel(hero.Position() + Unit::CHEST));
        Step();
    }

    // The hero hangs one and a half units below the finger.
    void DropAt(Vec3 place) {
        // Aims the finger 1.5 units beyond the place so that the hero itself lands on it, then
        // gives the hero 15 frames to catch up before letting go.
        Input::PushMove(Pixel(place + Vec3::FORWARD * 1.5f));
        Step(15);
        Input::PushRelease(Input::Pointer());
        Step();
    }

    void Answer(bool ok) {
        RunFor(1);
        // The box has had a second to open, and at throws if there is none. The second after the
        // answer lets its effect play out.
        OkCancelUI& box = *PopupManager::GetOpenPopups().at(0)->Get<OkCancelUI>();
        ok ? box.OnClickOK() : box.OnClickCancel();
        RunFor(1);
    }
};

TEST_F(MergingTest, ADragMergesEqualsAndOnlyMovesOthers) {
    Discover("normal_2");
    Hero& dragged = Place("normal_1", {-3, 0, -4});
    const Hero& partner = Place("normal_1", {3, 0, -4});
    const Hero& other = Place("normal_3", {0, 0, -7});

    PickUp(dragged);
    EXPECT_TRUE(dragged.GetProjector().IsShown());
    EXPECT_TRUE(partner.Owner().Find("MergeMarker")->IsActive());
    EXPECT_FALSE(other.Owner().Find("MergeMarker")->IsActive());
    DropAt({0.5f, 0, -7});
    EXPECT_LT(Distance(dragged.Position(), {0.5f, 0, -7}), 0.05f);
    EXPECT_FALSE(dragged.GetProjector().IsShown());
    EXPECT_FALSE(partner.Owner().Find("MergeMarker")->IsActive());

    dragged.Owner().SetPosition({-3, 0, 0});
    PickUp(dragged);
    // The twin stands at x = 3. At 1.9 the hero is 1.1 away and just moves; at 2.1 it is 0.9 away
    // and merges, so the reach is about one unit.
    DropAt({1.9f, 0, -4});
    EXPECT_EQ(Field().size(), 3u);
    PickUp(dragged);
    DropAt({2.1f, 0, -4});
    EXPECT_EQ(Field(), (Texts{"normal_3", "normal_2"}));
    EXPECT_EQ(Owned("normal_1"), 0);
    EXPECT_EQ(Owned("normal_2"), 1);
    EXPECT_EQ(UserManager::GetDailyMissionCount(DAILY_MISSION::MERGE), 1);
    EXPECT_EQ(_screens, Texts{"LEVEL_1_MERGE"});
}

TEST_F(MergingTest, HeldSpecialsAndFallingHeroesCannotBePickedUp) {
    Hero& hero = Place("veteran_1", {0, 0, -4});
    // The projector tells whether the hero is in hand. The drop ends the try, so the next one
    // starts with an empty hand.
    const auto canPickUp = [&] {
        PickUp(hero);
        const bool picked = hero.GetProjector().IsShown();
        DropAt({0, 0, -4});
        return picked;
    };
    EXPECT_TRUE(canPickUp());
    UserManager::SetHoldPos(true);
    EXPECT_FALSE(canPickUp());
    // In a boss scene the hold on positions does not apply.
    PlayManager::SetBossScene(true);
    EXPECT_TRUE(canPickUp());
    hero.SetOriginPos({0, 0, 0});
    hero.SetMoveOrigin(true);
    EXPECT_FALSE(canPickUp());
}

TEST_F(MergingTest, ADragEndsAtAPopupOrWhenItsHeroHasLeft) {
    Hero& dragged = Place("normal_1", {-3, 0, -4});
    const Hero& partner = Place("normal_1", {3, 0, -4});

    PickUp(dragged);
    ResourceManager::Release(&dragged.Owner());
    const Hero& successor = Place("normal_1", {-3, 0, 0});
    // The case needs the pool to give the same object again: the drag began with a hero that has
    // left, and it must not move the successor at the same address.
    ASSERT_EQ(&successor, &dragged);
    DropAt(partner.Position());
    EXPECT_EQ(successor.Position(), (Vec3{-3, 0, 0}));
    EXPECT_FALSE(partner.Owner().Find("MergeMarker")->IsActive());

    PickUp(successor);
    // The popup opens in mid-drag, so letting go over the twin ends the drag without a merge.
    PopupManager::OKPopup("hello");
    DropAt(partner.Position());
    EXPECT_FALSE(successor.GetProjector().IsShown());
    EXPECT_EQ(Field().size(), 2u);
}

TEST_F(MergingTest, ACaptionOverTheFieldStopsNoDrag) {
    Discover("normal_2");
    Hero& dragged = Place("normal_1", {-3, 0, -4});
    const Hero& partner = Place("normal_1", {3, 0, -4});

    PickUp(dragged);
    PopupManager::SimpleRewardPopup("+100");
    DropAt(partner.Position());
    EXPECT_EQ(Field(), Texts{"normal_2"});
}

TEST_F(MergingTest, TheParentsAreGoneBeforeADiscoveryIsRevealed) {
    ObjectManager::MergeHero(&Place("normal_6"), &Place("normal_6"));
    // The entry says how many heroes were on the field when the reveal opened: 0, so the parents
    // had left by then.
    EXPECT_EQ(_screens, (Texts{"discovery normal_7, field 0", "LEVEL_6_MERGE"}));
    EXPECT_EQ(Owned("normal_6"), 0);

    FinishTutorial();
    PopupManager::OKPopup("hello");
    ObjectManager::MergeHero(&Place("normal_7"), &Place("normal_7"));
    EXPECT_EQ(Field(), Texts{"normal_8"}) << "reveals do not pile up on a popup";
    EXPECT_EQ(_screens.size(), 2u);
}

TEST_F(MergingTest, OnlyTwoEqualHeroesThatAreStillThereMerge) {
    Discover("normal_6");
    const Handle<Hero> a = &Place("normal_5");
    const Handle<Hero> b = &Place("normal_5");
    const Handle<Hero> c = &Place("normal_5");
    // A hero with itself, two different kinds, and two equal heroes of a kind that does not merge
    // this way: all six stay.
    ObjectManager::MergeHero(a, a);
    ObjectManager::MergeHero(a, &Place("normal_4"));
    ObjectManager::MergeHero(&Place("hero_1"), &Place("hero_1"));
    EXPECT_EQ(Field().size(), 6u);

    ObjectManager::MergeHero(a, b);
    // Both objects are on the field again, as other heroes.
    Place("normal_5");
    // a and b stand for heroes that are gone, though their objects are in use again, so neither
    // call may merge. Of three normal_5 two went and one came, which leaves 2.
    ObjectManager::MergeHero(a, b);
    ObjectManager::MergeHero(b, c);
    EXPECT_EQ(Owned("normal_5"), 2);
    EXPECT_EQ(Owned("normal_6"), 1);
    EXPECT_EQ(Field().size(), 6u);
}

TEST_F(MergingTest, OnlyLowLevelsSkip) {
    for (const MONEY_TYPE track : {MONEY_TYPE::FLASK, MONEY_TYPE::GEM}) {
        // Raises the bonus to 100 or more, so the skip does not hang on luck: two normal_4 give
        // normal_6 at once, while two normal_5 give normal_6 as well and not normal_7.
        UserManager::AddForgeLevel(FORGE_TYPE::MERGE_PLUS, track, 1000);
    }
    ASSERT_GE(UserManager::GetMergePlus(), 100);
    Discover("normal_6");
    ObjectManager::MergeHero(&Place("normal_4"), &Place("normal_4"));
    ObjectManager::MergeHero(&Place("normal_5"), &Place("normal_5"));
    EXPECT_EQ(Field(), (Texts{"normal_6", "normal_6"}));
}

TEST_F(MergingTest, TopHeroesPayPartsAndQueueASpecial) {
    const EtcData& row = *DataManager::GetEtcData("weapon_parts");
    // Reads both sorts of parts and sets them to 0, so a check sees the parts of one merge. The
    // first call throws away what the player starts with.
    const auto takeParts = [] {
        const std::pair<float, float> parts(UserManager::GetMoney(MONEY_TYPE::WEAPON_PARTS),
                                            UserManager::GetMoney(MONEY_TYPE::SPECIAL_WEAPON_PARTS));
        UserManager::SetMoney(MONEY_TYPE::WEAPON_PARTS, 0);
        UserManager::SetMoney(MONEY_TYPE::SPECIAL_WEAPON_PARTS, 0);
        return parts;
    };
    takeParts();

    ObjectManager::MergeHero(&Place("normal_10"), &Place("normal_10"));
    EXPECT_EQ(takeParts(), std::pair(row._value, 0.0f));
    EXPECT_EQ(_screens, (Texts{"cut-scene normal_10 normal_10, field 0", "LEVEL_10_MERGE"}));
    const std::string firstSpecial = UserManager::GetFirstMergeID();
    EXPECT_TRUE(DataManager::GetHeroData(firstSpecial)->IsSpecial());

    ObjectManager::MergeHero(&Place("normal_special"), &Place("normal_special"));
    EXPECT_EQ(takeParts(), std::pair(0.0f, row._max));

    Hero& golden = Place("normal_special");
    Hero& plain = Place("normal_10");
    // A mixed pair asks first. Cancel leaves both on the field; OK merges them and pays _min of
    // both sorts of parts.
    ObjectManager::MergeHero(&golden, &plain);
    Answer(false);
    EXPECT_EQ(Field().size(), 2u);
    ObjectManager::MergeHero(&golden, &plain);
    Answer(true);
    EXPECT_EQ(takeParts(), std::pair(row._min, row._min));

    EXPECT_EQ(Field(), Texts{});
    // Three merges went through and the cancelled one does not count. The special noted at the
    // first of them stays.
    EXPECT_EQ(UserManager::GetScountHeroCount(), 3);
    EXPECT_EQ(UserManager::GetAchievementValue(ACHIEVEMENT::SPECIAL_MERGE), 3);
    EXPECT_EQ(UserManager::GetFirstMergeID(), firstSpecial);
}

}  // namespace
