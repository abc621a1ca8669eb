#pragma once

#include <string_view>
#include <vector>

#include "core/Enums.h"
#include "platform/math/Vector.h"
#include "platform/scene/Handle.h"

class Hero;
class Zombie;

// The registry of all that fights on the field. It spawns heroes and zombies, tells them whom to attack, and
// merges heroes. Units enter the lists themselves when they are set up, and leave when they are hidden.
class ObjectManager {
public:
    // The lists: field/Registry.cpp. Each is in the order of arrival; copy one before a loop that releases.

    static void Initialize();
    static void AddHeroList(Hero& hero);
    static void RemoveHeroList(Hero& hero);
    static void AddZombieList(Zombie& zombie);
    static void RemoveZombieList(Zombie& zombie);

    static const std::vector<Hero*>& GetHeroList() { return _heroList; }
    static const std::vector<Hero*>& GetNormalHeroList() { return _normalHeroList; }
    static const std::vector<Hero*>& GetSpecialHeroList() { return _specialHeroList; }
    // With the dying, but without the daily boss.
    static const std::vector<Zombie*>& GetZombieList() { return _zombieList; }
    static int GetNormalHeroCount() { return static_cast<int>(_normalHeroList.size()); }
    static int GetSpecialHeroCount() { return static_cast<int>(_specialHeroList.size()); }
    static int GetZombieCount() { return static_cast<int>(_zombieList.size()); }

    // Also true of an empty field.
    static bool AreAllHeroesDead();
    // Each returns its units to their pools, with all that they carry.
    static void ReleaseHeroes();
    static void ReleaseZombies();
    // Every projectile and damage area.
    static void ReleaseProjectiles();

    // The nearest living zombie within the hero's range, or within a turret's sight of a point.
    static Zombie* GetNearZombie(const Hero& hero);
    static Zombie* GetNearZombie(Vec3 pos);
    // About every other time the nearest living hero; else any hero at all, so that the pack spreads out.
    static Hero* GetNearHero(Vec3 pos);

    // Spawning: field/Spawning.cpp. An unknown id spawns nothing and gives null.

    // Drops a hero that the collection already counts onto the field, or stands it at `pos`.
    static Hero* CreateHero(std::string_view id, int star);
    static Hero* CreateHero(std::string_view id, int star, Vec3 pos);
    // Adds a copy to the collection and drops it onto the field.
    static Hero* NewCreateHero(std::string_view id);
    // Adds the normal hero of a level to the collection and stands it at `pos`. Level 10 may turn out golden.
    static Hero* CreateHero(int level, Vec3 pos);

    // One of a stage's three waves, counted from 1.
    static void CreateZombie(int stage, int wave);
    // Gives the zombies' pools room for the largest wave, so that their memory is all taken at the start.
    static void ReserveWaves();
    // One zombie, except in the boss scene.
    static Zombie* CreateZombie(std::string_view id);
    // The minions of a boss level.
    static void CreateZombie(int pattern);
    static Zombie* CreaetBossSceneZombie(std::string_view id);
    static void CreateBoss(std::string_view id);

    // Merging: field/Merging.cpp

    // The hero that this one has been dropped on, if they can merge.
    static Hero* GetMergeHero(const Hero& hero);
    // Merges `b` into `a`, asking first when that would spend a golden hero on an ordinary one. Nothing
    // happens unless they are two normal heroes of one level that are both still on the field.
    static void MergeHero(Handle<Hero> a, Handle<Hero> b);
    // The merge itself. `special` is how many of the two are golden.
    static void MergeHero(Handle<Hero> a, Handle<Hero> b, int special);

private:
    static Zombie* GetNearZombie(Vec3 pos, float sqrBound);

    static inline std::vector<Hero*> _heroList;
    static inline std::vector<Hero*> _normalHeroList;
    static inline std::vector<Hero*> _specialHeroList;
    static inline std::vector<Zombie*> _zombieList;
};
