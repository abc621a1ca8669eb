#include <array>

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
    hero->SetMoveOrigin(true);
    return hero;
}

const HeroData* DrawTopNormalHero() {
    const EtcData* odds = DataManager::GetEtcData("normal_special");
    const HeroData* golden = DataManager::GetHeroData(HeroData::NORMAL_SPECIAL_ID);
    const int steps = UserManager::GetSpecialMerge() / MISSES_PER_STEP;
    if (odds && golden && Random::Float(0, 100) < odds->_value + odds->_max * static_cast<float>(steps)) {
        UserManager::ResetSpecialMerge();
        return golden;
    }
    UserManager::AddSpecialMerge(1);
    return DataManager::GetNormalHeroData(HeroData::MAX_NORMAL_LEVEL);
}

Vec3 DrawEntryPoint() {
    return {Random::Float(-3, 3), 0, Random::Float(40, 50)};
}

// `scale` multiplies each of the pattern's counts, rounding up.
void SpawnPattern(const PatternData* pattern, float scale) {
    if (!pattern) return;
    const std::array<std::pair<std::string_view, int>, 6> kinds{{{"zombie_1", pattern->_zombie1},
                                                                 {"zombie_2", pattern->_zombie2},
                                                                 {"zombie_3", pattern->_zombie3},
                                                                 {"zombie_4", pattern->_zombie4},
                                                                 {"zombie_5", pattern->_zombie5},
                                                                 {"zombie_6", pattern->_zombie6}}};
    for (const auto& [id, count] : kinds) {
        for (int left = CeilToInt(scale * static_cast<float>(count)); left > 0; --left) {
            ObjectManager::CreaetBossSceneZombie(id);
        }
    }
}

}  // namespace

Hero* ObjectManager::CreateHero(std::string_view id, int star) {
    return Drop(DataManager::GetHeroData(id), star);
}

Hero* ObjectManager::CreateHero(std::string_view id, int star, Vec3 pos) {
    return Spawn(DataManager::GetHeroData(id), star, pos);
}

Hero* ObjectManager::NewCreateHero(std::string_view id) {
    const HeroData* data = DataManager::GetHeroData(id);
    if (!data) return nullptr;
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
        const auto index = static_cast<int>(((int64_t{stage} - 1) * WAVES_PER_STAGE + wave) % count);
        SpawnPattern(DataManager::GetPatternData(index == 0 ? count : index),
                     static_cast<float>(DataManager::GetPercent(stage)) * 0.01f);
    }
    if (stage % STAGES_PER_BOSS == 0 && wave == WAVES_PER_STAGE) CreateZombie("zombie_boss");
}

Zombie* ObjectManager::CreateZombie(std::string_view id) {
    return PlayManager::GetBossScene() ? nullptr : CreaetBossSceneZombie(id);
}

void ObjectManager::CreateZombie(int pattern) {
    SpawnPattern(DataManager::GetBossPatternData(std::min(pattern, DataManager::GetBossPatternCount())), 1);
}

Zombie* ObjectManager::CreaetBossSceneZombie(std::string_view id) {
    if (!DataManager::GetZobieData(id)) return nullptr;
    auto* zombie = ResourceManager::Load<Zombie>("Object/Zombie", nullptr, DrawEntryPoint());
    if (zombie) zombie->Initialize(id);
    return zombie;
}

void ObjectManager::CreateBoss(std::string_view id) {
    if (!DataManager::GetZobieData(id)) return;
    auto* boss = ResourceManager::Load<BossZombie>("Object/BossZombie", nullptr, DrawEntryPoint());
    if (boss) boss->Initialize(id);
}
