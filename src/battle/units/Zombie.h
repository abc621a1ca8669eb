#pragma once

#include <string_view>

#include "battle/units/Unit.h"

class Agent;
class Barrier;
struct ZombieData;

// An enemy of the waves, or a minion of the boss. It walks at the defence line, and at the heroes once its
// segment has fallen or its throws reach them. It grows stronger with every stage.
class Zombie : public Unit {
public:
    // These two are the boss's as well. A random point at the far end of the road:
    static Vec3 DrawStartPoint();
    // Where to stand, coming from `from`, to be just within `reach` of `target`:
    static Vec3 ApproachPoint(Vec3 from, Vec3 target, float reach);

    void Initialize(std::string_view id);
    // Falls over without dying, as zombies do under the bombardment of a dash or a return.
    void PlayDeath() const;

    const ZombieData* GetData() const { return _data; }
    float GetRange() const { return _range; }

    UNIT_TEAM GetTeam() const override { return UNIT_TEAM::ZOMBIE; }
    bool SetStatus(UNIT_STATUS status) override;
    void AttackProcess() override;
    void AttackEnd() override;
    void ReleaseBody() override;

    void Bind(Binder& bind) override;

private:
    void Update() override;
    void OnHide() override;

    void SetStatValue();
    void WaitForStart();
    void SetWalking(bool walking);
    float BaseAnimationSpeed() const;
    Barrier* GetStandingBarrier() const;
    // The standing barrier, when it is what keeps this zombie from its target.
    Barrier* GetBarrierInTheWay() const;
    bool CanReach(const Barrier& barrier) const;
    bool HasSomethingInReach() const;
    void Search();
    void ChooseWalkingPoint();
    void Throw(Unit* target, Barrier* barrier, Vec3 aim, float power);
    void ShowStone(bool show) const;

    Agent* _agent = nullptr;

    const ZombieData* _data = nullptr;
    float _range = 0;
    bool _speedZ = false;  // a runner
    Vec3 _targetPos;       // where it walks to
    Handle<Barrier> _targetBarrier;
    float _findTimer = 0;
    float _attackTimer = 0;  // until the next blow

    // Each of a wave stands still for a random moment first, so that they do not march in step.
    float _aniTimer = 0;
    float _aniRandom = 0;
    bool _aniRan = false;
};
