/*
 * Keeps the lists of heroes and zombies on the field and answers which of them is nearest to a
 * point. A hero stands in the full list and in either the normal or the special one. The zombies'
 * positions are copied once and shared by the searches of a frame, so whatever changes the zombie
 * list must also forget that copy.
 */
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
#include "platform/navigation/Navigation.h"
#include "platform/scene/Time.h"

namespace {

// A squared distance, so turrets see about 22.4 units far.
constexpr float TURRET_SQR_SIGHT = 500;
// Of a hundred rolls, those above this send a zombie at a random hero.
constexpr int NEAREST_HERO_ROLLS = 50;

bool IsStanding(const Unit& unit) {
    return unit.GetStatus() != UNIT_STATUS::DIE;
}

// Where each zombie of the list stands. Every hero searches among them all, so they are taken once for all
// the searches of a frame until an agent may have moved, or the list changes. Within a frame, only their
// agents move zombies.
class Places {
public:
    void Forget() { _taken = false; }

    const std::vector<Vec3>& Of(const std::vector<Zombie*>& zombies) {
        // The copy holds while no agent has moved, the frame is the same and nobody called Forget;
        // if one of these fails it is taken anew.
        if (_taken && _moves == Navigation::Moves() && _frame == Time::Frame()) return _places;
        _places.clear();
        // Same order as the list, since FindNearest pairs the two by index.
        for (const Zombie* zombie : zombies) _places.push_back(zombie->Position());
        _moves = Navigation::Moves();
        _frame = Time::Frame();
        _taken = true;
        return _places;
    }

private:
    std::vector<Vec3> _places;
    uint64_t _moves = 0;
    uint64_t _frame = 0;
    bool _taken = false;
};

Places zombiePlaces;

// By value: each leaves its list as it is hidden.
template <class T>
void ReleaseEach(std::vector<T*> components) {
    for (const T* component : components) ResourceManager::Release(&component->Owner());
}

}  // namespace

void ObjectManager::Initialize() {
    // Empties the lists without returning any unit to its pool.
    _heroList.clear();
    _normalHeroList.clear();
    _specialHeroList.clear();
    _zombieList.clear();
    zombiePlaces.Forget();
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
    // Leaving the scene also removes heroes, and the info display is then left alone.
    if (!PlayManager::GetBossScene() && !PlayScene::GetExit()) PlayScene::ResetInfoUI();
}

void ObjectManager::AddZombieList(Zombie& zombie) {
    _zombieList.push_back(&zombie);
    zombiePlaces.Forget();
}

void ObjectManager::RemoveZombieList(Zombie& zombie) {
    std::erase(_zombieList, &zombie);
    // Without this, positions after the removed zombie would be matched to the wrong ones for the
    // rest of the frame.
    zombiePlaces.Forget();
}

bool ObjectManager::AreAllHeroesDead() {
    // Also true when there are no heroes at all.
    return std::ranges::none_of(_heroList, [](const Hero* hero) { return IsStanding(*hero); });
}

void ObjectManager::ReleaseHeroes() {
    ReleaseEach(_heroList);
}

void ObjectManager::ReleaseZombies() {
    ReleaseEach(_zombieList);
}

void ObjectManager::ReleaseProjectiles() {
    // Projectiles have no list here, so those on show are searched for.
    ReleaseEach(Object::FindAllShown<Bullet>());
    ReleaseEach(Object::FindAllShown<AttackRegion>());
}

Zombie* ObjectManager::GetNearZombie(const Hero& hero) {
    // Squared to match the distances compared: a range of 10 becomes a bound of 100.
    return GetNearZombie(hero.Position(), hero.GetWeaponRange() * hero.GetWeaponRange());
}

Zombie* ObjectManager::GetNearZombie(Vec3 pos) {
    return GetNearZombie(pos, TURRET_SQR_SIGHT);
}

Zombie* ObjectManager::GetNearZombie(Vec3 pos, float sqrBound) {
    // A dying zombie can still be listed, so IsStanding passes over it.
    return FindNearest(_zombieList, pos, sqrBound, IsStanding, &zombiePlaces.Of(_zombieList));
}

Hero* ObjectManager::GetNearHero(Vec3 pos) {
    // The random pick below needs at least one hero to index.
    if (_heroList.empty()) return nullptr;
    // Rolls run from 0 to 99, so 51 to 99, or 49 in a hundred, take a random hero and the other 51
    // look for the nearest.
    if (Random::Int(0, 100) > NEAREST_HERO_ROLLS) {
        return _heroList[static_cast<size_t>(Random::Int(0, static_cast<int>(_heroList.size())))];
    }
    // The infinite bound accepts any distance, so null here means that no hero is standing.
    return FindNearest(_heroList, pos, std::numeric_limits<float>::infinity(), IsStanding);
}
