#pragma once

#include <array>
#include <cstddef>

#include "core/Enums.h"

class TableRow;

// The fighting values of a hero or a zombie. CRITICAL is a percent; critical damage, attribute damage
// and ignore-defence are fractions.
class Stats {
public:
    void SetValue(STATS stat, float value) { _value[static_cast<size_t>(stat)] = value; }
    float GetFloatValue(STATS stat) const { return _value[static_cast<size_t>(stat)]; }
    // Rounded to the nearest integer, halves to even.
    int GetIntValue(STATS stat) const;
    STATS GetTeamStat() const { return _teamStat; }

    void LoadXML(const TableRow& row);

private:
    std::array<float, static_cast<size_t>(STATS::COUNT)> _value{};
    STATS _teamStat = STATS::HP;
};
