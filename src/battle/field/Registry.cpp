#include <algorithm>
#include <limits>

#include "battle/ObjectManager.h"
#include "battle/PlayManager.h"
#include "battle/field/Nearest.h"
#include "battle/projectiles/AttackRegion.h"
#include "battle/projectiles/Bullet.h"
#include "battle/stage/PlayScene.h"
#include "battle/units/Hero.h"
#include "battle/units/Zombie.h"
#include "core/resources/ResourceManager.h"
#include "platform/base/Random.h"

namespace {

constexpr float TURRET_SQR_SIGHT = 500;
// Of a hundred rolls, those above this send a zombie at a random hero.
constexpr int NEAREST_HERO_ROLLS = 50;

bool IsStanding(const Unit& unit) {
    return unit.GetStatus() != UNIT_STATUS::DIE;
}

// By value: each leaves its list as it is hidden.
template <class T>
void ReleaseEach(std::vector<T*> components) {
    for (const T* component : components) ResourceManager::Release(&component->Owner());
}

}  // namespace

void ObjectManager::Initialize() {
    _heroList.clear();
    _normalHeroList.clear();
    _specialHeroList.clear();
    _zombieList.clear();
}

void ObjectManager::AddHeroList(Hero& hero) {
    _heroList.push_back(&hero);
    (hero.IsSpecial() ? _specialHeroList : _normalHeroList).push_back(&hero);
    if (!PlayManager::GetBossScene()) PlayScene::ResetInfoUI();
}

void ObjectManager::RemoveHeroList(Hero& hero) {
    std::erase(_heroList, &hero);
    std::erase(_normalHeroList, &hero);
    std::erase(_specialHeroList, &hero);
    if (!PlayManager::GetBossScene() && !PlayScene::GetExit()) PlayScene::ResetInfoUI();
}

void ObjectManager::AddZombieList(Zombie& zombie) {
    _zombieList.push_back(&zombie);
}

void ObjectManager::RemoveZombieList(Zombie& zombie) {
    std::erase(_zombieList, &zombie);
}

bool ObjectManager::AreAllHeroesDead() {
    return std::ranges::none_of(_heroList, [](const Hero* hero) { return IsStanding(*hero); });
}

void ObjectManager::ReleaseHeroes() {
    ReleaseEach(_heroList);
}

void ObjectManager::ReleaseZombies() {
    ReleaseEach(_zombieList);
}

void ObjectManager::ReleaseProjectiles() {
    ReleaseEach(Object::FindAllShown<Bullet>());
    ReleaseEach(Object::FindAllShown<AttackRegion>());
}

Zombie* ObjectManager::GetNearZombie(const Hero& hero) {
    return FindNearest(_zombieList, hero.Position(), hero.GetWeaponRange() * hero.GetWeaponRange(),
                       IsStanding);
}

Zombie* ObjectManager::GetNearZombie(Vec3 pos) {
    return FindNearest(_zombieList, pos, TURRET_SQR_SIGHT, IsStanding);
}

Hero* ObjectManager::GetNearHero(Vec3 pos) {
    if (_heroList.empty()) return nullptr;
    if (Random::Int(0, 100) > NEAREST_HERO_ROLLS) {
        return _heroList[static_cast<size_t>(Random::Int(0, static_cast<int>(_heroList.size())))];
    }
    return FindNearest(_heroList, pos, std::numeric_limits<float>::infinity(), IsStanding);
}
