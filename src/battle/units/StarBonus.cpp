/*
 * Looks up what a star adds for a particular weapon or hero id. Ids that are not listed get a
 * neutral answer, 0 for sums and 1 for the range and bomb range factors, so callers can apply the
 * result without asking first. RegionSize is the exception and grows for every weapon.
 */
#include "battle/units/StarBonus.h"

#include <algorithm>
#include <array>

#include "core/data/UnitRecords.h"
#include "platform/base/Strings.h"

namespace {

// At stars 4 (and below), 5, 6 and 7.
using ByStar = std::array<float, 4>;
constexpr ByStar GENTLE_GROWTH{1, 1.2f, 1.5f, 2};
constexpr ByStar STEEP_GROWTH{1, 1.5f, 2, 3};
constexpr ByStar LINGERING_SECONDS{0, 0.5f, 1, 2};

float At(const ByStar& values, int star) {
    const int last = static_cast<int>(values.size()) - 1;
    // Star 6 reads index 2. Stars below 4 read the first value and those above 7 the last, so no
    // star runs off the table.
    return values[static_cast<size_t>(std::clamp(star - StarBonus::BASE_STAR, 0, last))];
}

bool IsOneOf(std::string_view id, std::initializer_list<std::string_view> ids) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

int StarBonus::Rounds(const WeaponData& weapon, int star) {
    const int stars = star - BASE_STAR;
    if (IsOneOf(weapon._id, {"sniper_riple", "laser", "taser_gun", "grenade_launcher"})) return stars;
    // Rounds grow in a straight line without the tables' upper end: 30 more at star 7.
    if (weapon._id == "minigun") return 10 * stars;
    if (weapon._id == "BigUTD") return 5 * stars;
    return 0;
}

float StarBonus::DotSeconds(const WeaponData& weapon, int star) {
    if (IsOneOf(weapon._id, {"emp_launcher", "ice_launcher", "icetank"})) {
        return static_cast<float>(star - BASE_STAR);
    }
    if (weapon._id == "nitrogen_launcher" || Contains(weapon._id, "flame_missile")) {
        return At(LINGERING_SECONDS, star);
    }
    return 0;
}

float StarBonus::Range(const HeroData& hero, int star) {
    if (IsOneOf(hero._id, {"legend_2", "veteran_3"})) return At(GENTLE_GROWTH, star);
    if (hero._id == "veteran_2") return At(STEEP_GROWTH, star);
    return 1;
}

float StarBonus::BombRange(const HeroData& hero, int star) {
    if (IsOneOf(hero._id, {"legend_1", "hero_6", "hero_7"})) return At(GENTLE_GROWTH, star);
    if (IsOneOf(hero._id, {"hero_2", "hero_3", "veteran_4", "veteran_5", "veteran_6"})) {
        return At(STEEP_GROWTH, star);
    }
    return 1;
}

float StarBonus::RegionSize(const WeaponData& weapon, int star) {
    // At star 6 that is 2 for "icetank" and 1.5 for others.
    return At(weapon._id == "icetank" ? STEEP_GROWTH : GENTLE_GROWTH, star);
}
