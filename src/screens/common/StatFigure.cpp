/*
 * Brings stat amounts from two different scales to percentage points and formats them as text.
 */
#include "screens/common/StatFigure.h"

#include <fmt/format.h>

namespace {

constexpr float HUNDRED = 100;

}  // namespace

// A critical amount of 250 gives 2.5, while 12 for another stat stays 12.
float StatFigure::Points(UPGRADE_TYPE stat, float amount) {
    return stat == UPGRADE_TYPE::CRITICAL ? amount / HUNDRED : amount;
}

float StatFigure::Points(STATS stat, float value) {
    return stat == STATS::CRITICAL ? value : value * HUNDRED;
}

std::string StatFigure::Decimal(float points) {
    return fmt::format("{:.2f}", points);
}

std::string StatFigure::Percent(float points) {
    return Decimal(points) + "%";
}
