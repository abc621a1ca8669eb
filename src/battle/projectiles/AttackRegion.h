#pragma once

#include "battle/projectiles/Payload.h"

class Trigger;

// The patch of ground that a REGION weapon leaves behind, which hits every enemy that steps into it. It sits
// on the weapon's end effect, beside a trigger of radius 1.5, and returns itself to its pool.
class AttackRegion : public Component {
public:
    void Initialize(Unit* owner, const WeaponData& weapon, float power);

private:
    void OnCreate() override;
    void OnHide() override;

    Trigger* _trigger = nullptr;
    Payload _payload;
};
