#pragma once

#include <string>

#include "core/Enums.h"

// How every screen writes a stat: in percentage points, with two decimals.
class StatFigure {
public:
    // What an upgrade adds, from a drink, a reinforcement or a buff. The tables count it in percent, and
    // critical chance in hundredths of a point.
    static float Points(UPGRADE_TYPE stat, float amount);
    // A hero's chance or share. Critical chance is kept in points, the others as fractions.
    static float Points(STATS stat, float value);

    static std::string Decimal(float points);  // 12.34
    static std::string Percent(float points);  // 12.34%
};
