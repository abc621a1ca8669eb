#pragma once

#include <string_view>

#include "battle/units/Unit.h"

class Agent;
struct ZombieData;

// The daily boss. It walks into range, throws four boulders across the field, leaps at a hero, and then beats
// whoever is near. Nothing hurts it during the leap. The events of its clips move the pattern on.
class BossZombie : public Unit {
public:
    void Initialize(std::string_view id);

    BOSS_PARTTERN GetPattern() const { return _currentAction; }
    using Unit::SetStatus;
    // False, and nothing happens, when it is in that state already.
    bool SetStatus(BOSS_PARTTERN action);

    UNIT_TEAM GetTeam() const override { return UNIT_TEAM::ZOMBIE; }
    void OnLandingStart() override;
    void AttackProcess() override;
    void AttackEnd() override;
    void ArroundAttack(Vec3 pos, Vec3 dir, const WeaponData& weapon, float power) override;

    void Bind(Binder& bind) override;

private:
    void Update() override;
    void OnHide() override;

    void SetStatValue();
    void Enter(BOSS_PARTTERN action);
    void Walk();
    void StandAndAttack(bool throwing);
    // Heads for the point at that reach from its target. With no hero to go for it keeps its way, and is
    // false.
    bool Approach(float reach);
    void Advance();
    bool NearTarget() const;

    void Throw();
    void Land();
    void DamageRange(const WeaponData* row, float power);
    void ShotGunAttack();

    Agent* _agent = nullptr;

    const ZombieData* _data = nullptr;
    const WeaponData* _melee = nullptr;
    const WeaponData* _jump = nullptr;
    Handle<Object> _hpUI;

    BOSS_PARTTERN _currentAction = BOSS_PARTTERN::MOVE;
    int _throwCount = 0;
    float _findTimer = 0;
    // Where it walks to, or where its target stood when the throws began.
    Vec3 _targetPos;
};
