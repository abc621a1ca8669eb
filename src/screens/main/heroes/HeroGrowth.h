#pragma once

#include <cstdint>
#include <vector>

struct HeroData;
struct SortHeroData;

// The rules by which a kind of hero grows: levels for coins, reinforcement slots for stones of its element,
// and stars for copies and soul stones. Nothing here saves. A kind that is changed must be in the collection.
class HeroGrowth {
public:
    static constexpr int FIRST_STAR = 4;  // A special hero's, which the player sees as one star.
    static constexpr int LAST_STAR = 7;
    static constexpr int STAR_COUNT = LAST_STAR - FIRST_STAR + 1;
    static constexpr int SLOT_COUNT = 6;
    static constexpr int TEAM_SLOT = 5;       // It strengthens every hero instead of its own.
    static constexpr int TUTORIAL_GRADE = 8;  // The normal kind that the tutorial has the player level.

    static constexpr int SpecialStars(int star) { return star - FIRST_STAR + 1; }
    static int Copies(const HeroData& hero, int star);
    // One entry for each star at which the player has a special hero.
    static std::vector<SortHeroData> ListSpecialCopies();
    // The highest star with a copy, or else the one that the kind starts with.
    static int BestStar(const HeroData& hero);
    // Damage per second, health and defence. Unlike the combat power, it gives nothing for slowing.
    static int64_t StatSum(const HeroData& hero, int star);

    // Levels. A kind that was never owned counts as level 1.
    static int Level(const HeroData& hero);
    // Pays for a level and passes it on to the field, or tells the player that the coins are short.
    static bool BuyLevel(const HeroData& hero);
    // For the achievements.
    static void CountLevelUp(const HeroData& hero);

    // Reinforcement. Two of a kind's own slots with the same stat share one level.
    static int OpenSlots(const HeroData& hero);
    static int SlotLevel(const HeroData& hero, int slot);
    static int SlotPrice(const HeroData& hero, int slot);
    static bool CanReinforce(const HeroData& hero);
    // Pays for a slot's next level and passes it on to the field, or tells the player that the stones are
    // short.
    static bool Reinforce(const HeroData& hero, int slot);

    // A reset gives back all that was paid, except for the team slot, which keeps its level.
    static int CoinRefund(const HeroData& hero);
    static int StoneRefund(const HeroData& hero);
    static void Reset(const HeroData& hero);

    // Evolution, from `star` to the next.
    static int CopiesToEvolve(int star);
    static int EvolutionPrice(const HeroData& hero, int star);
    static bool HasCopiesToEvolve(const HeroData& hero);
    // Trades the copies, and has a lesser copy on the field make way. The caller has taken the price.
    static void Evolve(const HeroData& hero, int star);
    // The soul stones that one spare copy gives.
    static int SoulValue(const HeroData& hero, int star);
};
