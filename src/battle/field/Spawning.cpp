/*
 * Brings heroes, zombies and bosses onto the field from the data tables and the object pools.
 * Heroes either drop from above onto a random spot or appear where the caller says, and some of
 * the ways in also enter them in the player's records. Zombie waves come from numbered patterns
 * that are scaled by the stage and repeat. ReserveWaves applies the same counting beforehand, so
 * that the pools can be filled for the largest wave.
 */
#include <algorithm>
#include <array>
#include <numeric>

#include "battle/ObjectManager.h"
#include "battle/PlayManager.h"
#include "battle/boss/BossZombie.h"
#include "battle/units/Hero.h"
#include "battle/units/Zombie.h"
#include "core/data/DataManager.h"
#include "core/resources/ResourceManager.h"
#include "platform/base/Random.h"
#include "state/UserManager.h"

namespace {

constexpr float DROP_HEIGHT = 10;
constexpr int WAVES_PER_STAGE = 3;
constexpr int STAGES_PER_BOSS = 10;
// Each time that this many level-10 heroes in a row have been ordinary, a golden one becomes likelier.
constexpr int MISSES_PER_STEP = 50;

// Both ways of placing a hero end here. Null data is let through by some callers and gives null,
// as does a failed load.
Hero* Spawn(const HeroData* data, int star, Vec3 pos) {
    if (!data) return nullptr;
    Hero* hero =
        ResourceManager::Load<Hero>(data->IsSpecial() ? "Object/SpecialHero" : "Object/Hero", nullptr, pos);
    if (hero) hero->Initialize(data, star);
    return hero;
}

Hero* Drop(const HeroData* data, int star) {
    const Vec3 place{Random::Float(-4.5f, 4.5f), 0, Random::Float(-8.5f, -4.5f)};
    Hero* hero = Spawn(data, star, place + Vec3::UP * DROP_HEIGHT);
    if (!hero) return nullptr;
    hero->SetOriginPos(place);
    // From here the hero is on its way from the height to the place set above, and TouchDown
    // refuses to pick it up until this flag is cleared.
    hero->SetMoveOrigin(true);
    return hero;
}

const HeroData* DrawTopNormalHero() {
    const EtcData* odds = DataManager::GetEtcData("normal_special");
    const HeroData* golden = DataManager::GetHeroData(HeroData::NORMAL_SPECIAL_ID);
    // Whole steps only: 49 misses give 0 and 120 give 2. With a _value of 1 and a _max of 0.5,
    // those 120 misses make the chance 1 + 0.5 * 2 = 2 percent.
    const int steps = UserManager::GetSpecialMerge() / MISSES_PER_STEP;
    if (odds && golden && Random::Float(0, 100) < odds->_value + odds->_max * static_cast<float>(steps)) {
        // A win starts the count of misses again. Any other outcome adds one, even when the odds
        // or the golden hero are not in the tables.
        UserManager::ResetSpecialMerge();
        return golden;
    }
    UserManager::AddSpecialMerge(1);
    return DataManager::GetNormalHeroData(HeroData::MAX_NORMAL_LEVEL);
}

Vec3 DrawEntryPoint() {
    return {Random::Float(-3, 3), 0, Random::Float(40, 50)};
}

// The order has to match the fields listed in CountsOf, because a kind and its count are paired by
// index.
constexpr std::array<std::string_view, 6> KINDS{"zombie_1", "zombie_2", "zombie_3",
                                                "zombie_4", "zombie_5", "zombie_6"};
using Counts = std::array<int, KINDS.size()>;

// How many of each kind a pattern brings, once `scale` has multiplied them, rounding up.
Counts CountsOf(const PatternData& pattern, float scale) {
    Counts counts{pattern._zombie1, pattern._zombie2, pattern._zombie3,
                  pattern._zombie4, pattern._zombie5, pattern._zombie6};
    // At a scale of 1.5, 3 zombies become 5 and 1 becomes 2, while 0 stays 0.
    for (int& count : counts) count = CeilToInt(scale * static_cast<float>(count));
    return counts;
}

void SpawnPattern(const PatternData* pattern, float scale) {
    if (!pattern) return;
    const Counts counts = CountsOf(*pattern, scale);
    for (size_t kind = 0; kind < KINDS.size(); ++kind) {
        // Uses the call that does not look at the boss scene, because boss patterns pass through
        // here too.
        for (int left = counts[kind]; left > 0; --left) ObjectManager::CreaetBossSceneZombie(KINDS[kind]);
    }
}

float WaveScale(int percent) {
    return static_cast<float>(percent) * 0.01f;
}

}  // namespace

Hero* ObjectManager::CreateHero(std::string_view id, int star) {
    // Unlike NewCreateHero, this adds nothing to the player's records.
    return Drop(DataManager::GetHeroData(id), star);
}

Hero* ObjectManager::CreateHero(std::string_view id, int star, Vec3 pos) {
    return Spawn(DataManager::GetHeroData(id), star, pos);
}

Hero* ObjectManager::NewCreateHero(std::string_view id) {
    const HeroData* data = DataManager::GetHeroData(id);
    if (!data) return nullptr;
    // Entered in the records before the hero appears; the null check above has to come first
    // because the star is read from the data.
    UserManager::AddUserHero(data, data->_star);
    return Drop(data, data->_star);
}

Hero* ObjectManager::CreateHero(int level, Vec3 pos) {
    const HeroData* data =
        level == HeroData::MAX_NORMAL_LEVEL ? DrawTopNormalHero() : DataManager::GetNormalHeroData(level);
    if (!data) return nullptr;
    UserManager::AddUserHero(data, data->_star);
    return Spawn(data, data->_star, pos);
}

void ObjectManager::CreateZombie(int stage, int wave) {
    if (PlayManager::GetBossScene()) return;

    // The patterns are numbered from 1, and come round again.
    if (const int count = DataManager::GetPatternCount(); count > 0) {
        // With 40 patterns, stage 14 wave 1 gives 39 + 1 = 40, whose remainder 0 is read as
        // pattern 40, and wave 2 gives 41, which is pattern 1 again. The 64-bit product keeps very
        // high stages from overflowing.
        const auto index = static_cast<int>(((int64_t{stage} - 1) * WAVES_PER_STAGE + wave) % count);
        SpawnPattern(DataManager::GetPatternData(index == 0 ? count : index),
                     WaveScale(DataManager::GetPercent(stage)));
    }
    // Comes on top of the pattern, in the last wave of stages 10, 20 and so on.
    if (stage % STAGES_PER_BOSS == 0 && wave == WAVES_PER_STAGE) CreateZombie("zombie_boss");
}

// The largest wave of any stage, in all and of each kind.
void ObjectManager::ReserveWaves() {
    const float scale = WaveScale(DataManager::GetLargestPercent());
    int most = 0;
    Counts mostOfKind{};
    for (int number = 1; number <= DataManager::GetPatternCount(); ++number) {
        const PatternData* pattern = DataManager::GetPatternData(number);
        if (!pattern) continue;
        const Counts counts = CountsOf(*pattern, scale);
        // The total is the largest single wave, while the counts of each kind may come from
        // different waves. Patterns of 5 and 0 and of 0 and 4 need 5 zombies in all, but 5 bodies
        // of the first kind and 4 of the second.
        most = std::max(most, std::accumulate(counts.begin(), counts.end(), 0));
        std::ranges::transform(mostOfKind, counts, mostOfKind.begin(),
                               [](int a, int b) { return std::max(a, b); });
    }
    ResourceManager::Reserve("Object/Zombie", static_cast<size_t>(most));
    for (size_t kind = 0; kind < KINDS.size(); ++kind) {
        if (const ZombieData* data = DataManager::GetZobieData(KINDS[kind]))
            Unit::ReserveBodies("Zombie/" + data->_prefab, static_cast<size_t>(mostOfKind[kind]));
    }
}

Zombie* ObjectManager::CreateZombie(std::string_view id) {
    // Ordinary spawning gives null in the boss scene, so waves cannot mix with the boss fight.
    return PlayManager::GetBossScene() ? nullptr : CreaetBossSceneZombie(id);
}

void ObjectManager::CreateZombie(int pattern) {
    // A number past the end repeats the last boss pattern, and the scale of 1 leaves its counts as
    // they are in the table.
    SpawnPattern(DataManager::GetBossPatternData(std::min(pattern, DataManager::GetBossPatternCount())), 1);
}

Zombie* ObjectManager::CreaetBossSceneZombie(std::string_view id) {
    // Checked before loading, so an unknown id takes no object out of the pool.
    if (!DataManager::GetZobieData(id)) return nullptr;
    auto* zombie = ResourceManager::Load<Zombie>("Object/Zombie", nullptr, DrawEntryPoint());
    if (zombie) zombie->Initialize(id);
    return zombie;
}

void ObjectManager::CreateBoss(std::string_view id) {
    if (!DataManager::GetZobieData(id)) return;
    // The boss has a prefab of its own but enters through the same strip as the zombies, 40 to 50
    // units up the field.
    auto* boss = ResourceManager::Load<BossZombie>("Object/BossZombie", nullptr, DrawEntryPoint());
    if (boss) boss->Initialize(id);
}
