/*
 * Sets up a small battlefield for battle tests, with object templates written here in place of the
 * game's models, and offers helpers that place units, change their stats and let time pass. The
 * constructor installs the fake hooks, starts the managers and then defines templates under the
 * paths that the game data names. The helpers rely on that order, because they create units
 * through the same managers. Screens that the battle would open are noted as text in _screens.
 */
#include "support/BattleTest.h"

#include <fmt/core.h>

#include "core/popups/PopupManager.h"
#include "core/resources/ResourceManager.h"
#include "core/sound/SoundManager.h"
#include "platform/navigation/Agent.h"
#include "platform/scene/Time.h"
#include "support/FakeStateHooks.h"

namespace {

constexpr const char* CLIPS = R"(
    <Animation>
      <Go to="death" on="death"/>
      <State name="idle" loop="true"><Go to="fire" if="fire"/><Go to="attack" on="attack"/></State>
      <State name="fire" length="0.3" loop="true">
        <Event name="Attack" at="0.1"/><Event name="AttackEnd"/><Go to="idle" unless="fire"/>
      </State>
      <State name="attack" length="0.3">
        <Event name="Attack" at="0.1"/><Event name="AttackEnd"/><Go to="idle"/>
      </State>
      <State name="death"/>
    </Animation>)";

// The count fills the single placeholder, so a figure with 4 guns gets four ShootPoints under its
// weapon socket. Literal braces added to this text would have to be doubled for fmt.
std::string Figure(int guns) {
    return fmt::format(R"(
        <Animator animation="Animation/Test">
          <Box/>
          <Object name="Stone"/>
          <Object name="soc_weapon" position="0 1 0">
            <Repeat count="{}" as="gun"><Object name="ShootPoint" position="0 0 0.5"/></Repeat>
          </Object>
        </Animator>)",
                       guns);
}

// Notes each screen together with the number of heroes on the field at that moment, so a test can
// tell whether a screen came before or after a merge changed the field. It keeps a reference to
// the list, which therefore has to outlive it.
class NotingScreens : public BattleHooks {
public:
    explicit NotingScreens(std::vector<std::string>& notes) : _notes(notes) {}

    std::unique_ptr<PlayScreens> ConnectPlayScreens(Object&) override { return nullptr; }
    void ShowMergeCutScene(const std::string& first, const std::string& second, const std::string&) override {
        _notes.push_back(fmt::format("cut-scene {} {}, field {}", first, second, FieldSize()));
    }
    void ShowDiscoveredHero(const std::string& id) override {
        _notes.push_back(fmt::format("discovery {}, field {}", id, FieldSize()));
    }
    // The callback is not called, so whatever waits for the result to be closed does not go on.
    void ShowBossResult(const BossData*, bool, CloseCallback) override {}
    void CountTutorialStep(TUTORIAL_LIST step) override { _notes.emplace_back(EnumName(step)); }

private:
    static size_t FieldSize() { return ObjectManager::GetHeroList().size(); }

    std::vector<std::string>& _notes;
};

}  // namespace

BattleTest::BattleTest() {
    // Both hooks are in place before the first manager starts, so calls made during start-up reach
    // the fakes.
    StateHooks::Install(std::make_unique<FakeStateHooks>());
    BattleHooks::Install(std::make_unique<NotingScreens>(_screens));
    ResourceManager::Initialize();
    PopupManager::Initialize();
    DataManager::Initialize();
    SoundManager::Initialize();
    PlayManager::Initialize();
    UserManager::Clear();
    PlayManager::SetStageStart(true);

    Define("Animation/Test", CLIPS);
    Define("Object/Hero/test", Figure(1));
    Define("Object/Hero/test_rack", Figure(4));
    // The paths are built from the loaded hero and zombie data, so this has to come after
    // DataManager::Initialize.
    for (const HeroData* hero : DataManager::GetHeroData()) Define("Object/Hero/" + hero->_prefab, Figure(1));
    for (const auto& [id, zombie] : DataManager::GetZobieData()) {
        for (int look = 1; look <= 8; ++look) {
            // A prefab name may hold "[a]" for its look: "x[a]" is defined as "x1" to "x8".
            Define("Object/Zombie/" + ReplaceAll(zombie._prefab, "[a]", std::to_string(look)), Figure(1));
        }
    }
    for (const BARRIER_TYPE type : EnumValues<BARRIER_TYPE>()) {
        Define("Object/Map/" + DataManager::GetBarrierData(type)->_prefab, "<Box/>");
    }
    Define("Effect/test", "<Particles/>");
    Define("Object/Bullet/test", "<Particles/>");
}

WeaponData BattleTest::Weapon(WEAPON_TYPE type) {
    return {._id = "test",
            ._type = type,
            ._speed = 90,
            ._range = 20,
            ._bulletCount = 100,
            ._reload = 1,
            ._slow = 1};
}

Hero& BattleTest::Gunner(const WeaponData& weapon, Vec3 at, int star, std::string_view model) {
    // The kind points to its weapon and the hero is given a pointer to the kind, so both lists
    // must keep their elements in place when another gunner is added.
    HeroData& kind = _kinds.emplace_back();
    kind._id = "gunner";
    kind._level = HeroData::RARE_LEVEL;
    kind._prefab = model;
    kind._attribute = ATTRIBUTE_TYPE::BLAZE;
    kind._weapon = &_weapons.emplace_back(weapon);
    kind._stats.SetValue(STATS::HP, STURDY);
    kind._stats.SetValue(STATS::RELOAD, 0.5f);

    Hero& hero = *ResourceManager::Load<Hero>("Object/SpecialHero", nullptr, at);
    hero.Initialize(&kind, star);
    // Set after Initialize, so the power is exact whatever the star level has made of it.
    SetStat(hero, STATS::POWER, TEST_POWER);
    return hero;
}

Zombie& BattleTest::Spawn(std::string_view id, Vec3 at) {
    Zombie& zombie = *ObjectManager::CreaetBossSceneZombie(id);
    zombie.Owner().Get<Agent>()->SetEnabled(true);
    zombie.Owner().SetPosition(at);
    return zombie;
}

// A zombie to shoot at: with its agent off it does not walk, and it has no defence to reduce the
// damage.
Zombie& BattleTest::Dummy(Vec3 at) {
    Zombie& zombie = Spawn("zombie_1", at);
    zombie.Owner().Get<Agent>()->SetEnabled(false);
    MakeSturdy(zombie);
    return zombie;
}

BarrierControl& BattleTest::BuildLine() {
    BarrierControl& line =
        *ResourceManager::Load<BarrierControl>("Object/BarrierControl", nullptr, {0, 0, 6});
    line.InitBarrier();
    line.ResetBarrier();
    return line;
}

void BattleTest::SetStat(Unit& unit, STATS stat, float value) {
    // GetStats returns a const reference. Writing through the cast is allowed because the stats
    // inside a unit are not themselves const objects.
    const_cast<Stats&>(unit.GetStats()).SetValue(stat, value);
}

void BattleTest::MakeSturdy(Unit& unit) {
    SetStat(unit, STATS::HP, STURDY);
    SetStat(unit, STATS::DEFENCE, 0);
    // The heal comes last, when the higher maximum leaves room for it.
    unit.Heal(STURDY);
}

void BattleTest::FinishTutorial() {
    while (!UserManager::TutorialComplete()) UserManager::NextTutorial();
}

// Takes game seconds: at double speed, 3 of them need a run of 1.5.
void BattleTest::Play(float seconds) {
    RunFor(seconds / Time::Speed());
}

bool BattleTest::PlayUntil(const std::function<bool()>& done, float seconds) {
    const double end = Time::Now() + seconds;
    while (!done() && Time::Now() < end) Step();
    // Asked once more after the loop, so a condition met in the very last frame still counts. The
    // check runs repeatedly and should have no side effects.
    return done();
}

int BattleTest::CountShown(std::string_view templatePath) {
    int count = 0;
    const std::function<void(const Object&)> visit = [&](const Object& object) {
        // A hidden object hides its children as well, so the walk stops here.
        if (!object.IsActive()) return;
        if (object.TemplatePath() == templatePath) ++count;
        for (const Object* child : object.Children()) visit(*child);
    };
    // The walk starts at the roots and goes through children, so a copy nested inside another
    // object is counted too.
    for (const Object* root : Object::Roots()) visit(*root);
    return count;
}
