#include "battle/ObjectManager.h"
#include "battle/units/Hero.h"
#include "drive/Crowd.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/Physics.h"
#include "support/GameTest.h"

namespace {

class FieldInputTest : public GameTest, public testing::WithParamInterface<uint64_t> {
protected:
    FieldInputTest() : GameTest({.seed = GetParam()}) {}

    // Two of one level, neither of which the field's automatic merge walks now or takes next: it takes the
    // first two in the list.
    static std::pair<Hero*, Hero*> SomeTwins() {
        std::vector<std::pair<Hero*, Hero*>> twins;
        const auto& heroes = ObjectManager::GetNormalHeroList();
        for (size_t i = 0; i < heroes.size(); ++i) {
            for (size_t j = 0; j < heroes.size(); ++j) {
                if (i != j && heroes[i]->GetLevel() == heroes[j]->GetLevel() && !heroes[i]->GetMoveOrigin() &&
                    !heroes[j]->GetMoveOrigin())
                    twins.emplace_back(heroes[i], heroes[j]);
            }
        }
        if (twins.empty()) return {};
        const auto [first, second] = twins.front();
        std::erase_if(twins, [&](const auto& pair) {
            return pair.first == first || pair.first == second || pair.second == first ||
                   pair.second == second;
        });
        return twins.empty() ? std::pair<Hero*, Hero*>{} : twins.back();
    }

    // A twin of the hero drawn over the middle of the other's body, nearer the eye, which a hand that lets go
    // there means instead.
    static Hero* TwinInFrontOf(const Hero& hero, const Hero& twin) {
        const Vec2 middle = drive::Finger::BodyOnScreen(twin)->Center();
        const Camera& camera = *Camera::Main();
        const auto depth = [&](const Hero& of) { return Dot(of.Position(), camera.Owner().Forward()); };
        for (Hero* other : ObjectManager::GetNormalHeroList()) {
            if (other != &hero && other != &twin && other->GetLevel() == hero.GetLevel() &&
                depth(*other) < depth(twin) && drive::Finger::BodyOnScreen(*other)->Contains(middle))
                return other;
        }
        return nullptr;
    }

    // A figure's width to one side of the twin's middle: on the field, clear of every twin's body, and where
    // the hero in hand, hanging one and a half units below the finger, stands out of every twin's reach.
    static std::optional<Vec2> BesideTheTwin(const Hero& hero, const Hero& twin) {
        constexpr float HANGS_BELOW = 1.5f;
        const Rect box = *drive::Finger::BodyOnScreen(twin);
        const Rect field{0, 200, 720, 900};
        for (const float side : {1.0f, -1.0f}) {
            const Vec2 point = box.Center() + Vec2{side * box.width, 0};
            const auto ground =
                Physics::Raycast(Camera::Main()->ScreenPointToRay(point), MaskOf(Layer::GROUND));
            const Vec3 drop = ground->point - Vec3::FORWARD * HANGS_BELOW;
            const bool clear =
                std::ranges::none_of(ObjectManager::GetNormalHeroList(), [&](const Hero* other) {
                    return other != &hero && other->GetLevel() == hero.GetLevel() &&
                           (drive::Finger::BodyOnScreen(*other)->Contains(point) ||
                            SqrDistance(other->Position().Flat(), drop.Flat()) < 1);
                });
            if (clear && field.Contains(point)) return point;
        }
        return std::nullopt;
    }
};

INSTANTIATE_TEST_SUITE_P(Seeds, FieldInputTest, testing::Values(1, 2, 3, 4, 5));

TEST_P(FieldInputTest, ACrowdMergesWhereTheHandLetsGoOverATwinAndNowhereBeside) {
    drive::FillTheField(_script);
    int merges = 0, missesBeside = 0;
    for (auto [hero, twin] = SomeTwins(); hero; std::tie(hero, twin) = SomeTwins()) {
        const Handle<Hero> held = hero, other = twin;
        if (const std::optional<Vec2> beside = BesideTheTwin(*hero, *twin)) {
            _script.finger.DragHero(*hero, *beside);
            ASSERT_TRUE(held.GetShown() && other.GetShown()) << "beside " << twin->GetHeroID();
            ++missesBeside;
        }
        const Handle<Hero> inFront = TwinInFrontOf(*hero, *twin);
        _script.finger.DragHero(*hero, *twin);
        ASSERT_FALSE(held.GetShown()) << "onto " << twin->GetHeroID();
        ASSERT_FALSE(other.GetShown() && inFront.GetShown()) << "onto " << twin->GetHeroID();
        ++merges;
    }
    EXPECT_GE(merges, 5);
    EXPECT_GE(missesBeside, merges / 3);
}

}  // namespace
