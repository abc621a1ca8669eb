#pragma once

#include <string_view>

#include "battle/units/Unit.h"

// The daily boss.
class BossZombie : public Unit {
public:
    void Initialize(std::string_view id);

    UNIT_TEAM GetTeam() const override { return UNIT_TEAM::ZOMBIE; }
};
