#pragma once

#include "core/Enums.h"
#include "platform/scene/Handle.h"

class Unit;
struct WeaponData;

// What a projectile or a damage area does to a unit, and in whose name. It keeps the shooter's team and star,
// since the shooter may be merged away or killed while its shot is still about.
struct Payload {
    Payload() = default;
    // A turret's has no owner.
    Payload(Unit* shooter, const WeaponData& weaponData, float hitPower);

    bool IsOverTime() const;
    // The unit on that object, if it is alive and of the other team.
    Unit* FindEnemy(const Object& object) const;
    // Hurts the unit at once and shows the hit, or else starts the weapon's damage over time on it.
    void Deliver(Unit& unit, float extraDotSeconds = 0) const;

    Handle<Unit> owner;
    const WeaponData* weapon = nullptr;
    float power = 0;
    UNIT_TEAM team = UNIT_TEAM::HERO;
    int star = 0;
};
