#pragma once

#include <string>

struct HeroData;

// The words in which every screen speaks of a hero.
class HeroText {
public:
    // The name, then the grade in its colour.
    static std::string Title(const HeroData& hero);
    static std::string Role(const HeroData& hero);
    static std::string Level(int level);
    static std::string Copies(int count);
    // The combat power, as a bare number.
    static std::string Power(const HeroData& hero, int star);

    // The sprite of a special hero's row of stars.
    static std::string StarIcon(int star);
};
