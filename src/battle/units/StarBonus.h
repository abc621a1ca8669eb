#pragma once

struct HeroData;
struct WeaponData;

// What stars do for particular heroes and weapons, beyond the stats that they raise for everybody.
class StarBonus {
public:
    // The star that a special hero starts with, and that zombies count as having.
    static constexpr int BASE_STAR = 4;

    // Added to the magazine.
    static int Rounds(const WeaponData& weapon, int star);
    // Added to the damage over time of a burst.
    static float DotSeconds(const WeaponData& weapon, int star);
    // Factors.
    static float Range(const HeroData& hero, int star);
    static float BombRange(const HeroData& hero, int star);
    static float RegionSize(const WeaponData& weapon, int star);
};
