#pragma once

#include "battle/projectiles/Payload.h"

// The patch of ground that a REGION weapon leaves behind, which hits every enemy that steps into it. It sits
// on the weapon's end effect, which is drawn with a radius of 1.5, and returns itself to its pool.
class AttackRegion : public Component {
public:
    void Initialize(Unit* owner, const WeaponData& weapon, float power);

private:
    void OnHide() override { _payload = {}; }

    Payload _payload;
};
