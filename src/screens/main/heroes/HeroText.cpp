/*
 * Turns hero data into display text and sprite paths, mostly by forming a key or format arguments
 * for StringManager.
 */
#include "screens/main/heroes/HeroText.h"

#include "battle/PlayManager.h"
#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/text/StringManager.h"
#include "screens/main/heroes/HeroGrowth.h"

std::string HeroText::Title(const HeroData& hero) {
    return StringManager::GetString(hero._id) + " (" + StringManager::GetRareText(hero._level) + ")";
}

// The key ends in the enum value's lower-case name, so a new type needs a string under that name.
std::string HeroText::Role(const HeroData& hero) {
    return StringManager::GetString("hero_att_type_" + LowerEnumName(hero._type));
}

std::string HeroText::Level(int level) {
    return StringManager::Format("level", level);
}

std::string HeroText::Copies(int count) {
    return StringManager::Format("hero_ui_count", count);
}

std::string HeroText::Power(const HeroData& hero, int star) {
    return Util::IntToCommaString(PlayManager::HeroAPower(&hero, star));
}

// Star 4 gives star_1 and star 7 gives star_4.
std::string HeroText::StarIcon(int star) {
    return "Image/Icon/star_" + std::to_string(HeroGrowth::SpecialStars(star));
}
