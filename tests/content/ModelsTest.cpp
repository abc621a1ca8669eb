/*
 * Checks that the models, effects and icons named by the hero, zombie, weapon and barrier tables
 * exist as assets. Most looks are only searched for by file name, while hero models are loaded and
 * built, because the tests also need a part inside them. Weapons are followed through whatever
 * they drop, so a missing effect is found at any depth.
 */
#include <set>

#include "content/ContentTest.h"
#include "platform/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Object.h"
#include "platform/template/Template.h"

namespace {

// An empty name means that there is nothing to show, and passes.
void ExpectTemplate(const std::string& folder, const std::string& name) {
    EXPECT_TRUE(name.empty() || Resources::Exists(folder + name, ".xml")) << folder << name << " is missing";
}

void ExpectLooks(const WeaponData* weapon) {
    if (!weapon) return;
    ExpectTemplate("Object/Bullet/", weapon->_bullet);
    for (const std::string& effect : {weapon->_trail, weapon->_end, weapon->_damage})
        ExpectTemplate("Effect/", effect);
    // The recursion ends at a weapon whose drop finds no row, through the null check at the top.
    ExpectLooks(DataManager::GetWeaponData(weapon->_dropWeapon));
}

TEST_F(Content, EveryHeroHasAModelOfItsOwnThatCanShoot) {
    std::set<std::string> models;
    for (const HeroData* hero : DataManager::GetHeroData()) {
        EXPECT_TRUE(models.insert(hero->_prefab).second) << hero->_id << " shares its model";
        const Template* model = Template::Load("Object/Hero/" + hero->_prefab);
        ASSERT_TRUE(model) << hero->_id;
        // Shots need this child as their starting point, so the model has to be built and
        // searched, not merely found on disk.
        EXPECT_TRUE(model->InstantiateHidden().Find("ShootPoint")) << hero->_id;
        EXPECT_TRUE(Sprite::Load("Image/Character/" + hero->_icon)) << hero->_id;
        ExpectLooks(hero->_weapon);
    }
}

TEST_F(Content, EveryZombieHasAllItsLooks) {
    for (const auto& [id, zombie] : DataManager::GetZobieData()) {
        // The number of variants depends on the kind: a prefab like normal_[a] needs files for
        // normal_1 to normal_8, a speed one needs two. A name without the marker is simply checked
        // as it stands.
        const int looks = Contains(zombie._prefab, "normal") ? 8 : Contains(zombie._prefab, "speed") ? 2 : 1;
        // The prefab of daily_zombie is only a stem that needs an element's name after it, so the
        // element test checks it instead.
        for (int look = 1; look <= looks && id != "daily_zombie"; ++look) {
            ExpectTemplate("Object/Zombie/", ReplaceAll(zombie._prefab, "[a]", std::to_string(look)));
        }
        ExpectLooks(zombie._weapon);
    }
    for (const char* id : {"auto_turret", "zombie_boss_melee", "zombie_jump", "zombie_jump_bullet"}) {
        ExpectLooks(DataManager::GetWeaponData(id));
    }
}

TEST_F(Content, EveryElementHasItsMapAndBossAndEveryBarrierItsModel) {
    for (const ATTRIBUTE_TYPE element : EnumValues<ATTRIBUTE_TYPE>()) {
        ExpectTemplate("Object/Map/map_", LowerEnumName(element));
        ExpectTemplate("Object/Zombie/",
                       DataManager::GetZobieData("daily_zombie")->_prefab + "_" + LowerEnumName(element));
    }
    for (const BARRIER_TYPE type : EnumValues<BARRIER_TYPE>()) {
        ExpectTemplate("Object/Map/", DataManager::GetBarrierData(type)->_prefab);
    }
}

}  // namespace
