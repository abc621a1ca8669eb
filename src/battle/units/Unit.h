#pragma once

#include <string>
#include <vector>

#include "battle/field/Attachment.h"
#include "battle/units/DotDamage.h"
#include "core/Enums.h"
#include "core/data/Stats.h"
#include "core/resources/ResourceManager.h"
#include "platform/math/Color.h"

class Animator;
class HPBarUI;
struct WeaponData;

// What heroes, zombies and the boss share: a pooled body whose clips time their attacks, stats and hit
// points, the one damage formula, and the burns and slows that they suffer.
//
// A hidden unit has given back all that it carried and remembers nothing, so its pool hands out a new one.
class Unit : public Component {
public:
    ~Unit() override;

    // Where a hit shows, and where zombies aim, above a unit's feet.
    static constexpr Vec3 CHEST{0, 1, 0};

    // The unit on that object, if any: what a collider that was met belongs to. Quicker than asking the
    // object, since shots meet units by the thousand.
    static Unit* Of(const Object& object);
    // The layers on which that team's enemies have their colliders.
    static LayerMask EnemyLayers(UNIT_TEAM team);
    // The living enemies of that team that touch the sphere.
    static std::vector<Unit*> FindEnemies(UNIT_TEAM team, Vec3 center, float radius);

    virtual UNIT_TEAM GetTeam() const { return UNIT_TEAM::HERO; }
    Vec3 Position() const { return Owner().Position(); }
    bool IsLive() const { return _status != UNIT_STATUS::DIE && Owner().IsActive(); }
    UNIT_STATUS GetStatus() const { return _status; }
    // False when nothing changed, and then an override runs no entry actions.
    virtual bool SetStatus(UNIT_STATUS status);

    const Stats& GetStats() const { return _currentStats; }
    int GetMaxHP() const { return _currentStats.GetIntValue(STATS::HP); }
    int GetCurrentHP() const { return Saturate(_currentHP); }
    float GetHPRate() const;
    float GetReload() const { return Stat(STATS::RELOAD); }
    ATTRIBUTE_TYPE GetAttributeType() const { return _attributeType; }

    // `unit` is the attacker: null for turrets and the defence line. Every hit takes at least one point.
    void Damage(const Unit* unit, float power, bool dot);
    // What the attacker's element adds to, or takes from, a power that defence has already reduced.
    float GetAttributeDamage(const Unit& unit, float power) const;
    // A unit suffers one effect per attacker; a second only restarts the time of the first.
    void AddDotDamage(DotDamage dot);
    // It does not bring back the dead.
    void Heal(float heal);

    // Takes the model "Object/" + name, with any "[a]" in it replaced by a random look.
    void ResetBody(std::string name);
    // Gives every look of that model room for `count` at once, since any of them may be drawn each time.
    static void ReserveBodies(const std::string& name, size_t count);
    // Returns the model as it was found, for whoever takes it next.
    virtual void ReleaseBody();
    Object* GetBody() const { return _body.Get(); }
    // Null without a body, or for one that does not move.
    Animator* GetAnimator() const { return GetBody() ? _animator : nullptr; }

    // The events of the body's clips.
    virtual void OnAttack() { AttackProcess(); }
    virtual void OnAttackEnd() { AttackEnd(); }
    virtual void OnLandingStart() {}
    virtual void OnLandingEnd() {}
    virtual void AttackProcess() {}
    virtual void AttackEnd() {}

    // One of this unit's grenades has broken at `pos` into pieces of that weapon.
    virtual void ArroundAttack(Vec3 /*pos*/, Vec3 /*dir*/, const WeaponData& /*weapon*/, float /*power*/) {}

    void Bind(Binder& bind) override;

protected:
    void OnCreate() override;
    void OnHide() override;

    float Stat(STATS stat) const { return _currentStats.GetFloatValue(stat); }
    // A roll against the CRITICAL stat, which is in percent.
    bool RollCritical() const;
    void RestoreHP();
    // Null once the target has left the field.
    Unit* GetTarget() const { return _target.GetShown(); }

    // For every frame of a unit that can suffer effects. It gives the factor on the unit's walking and
    // animation speed, and may kill. Under the shield the effects only run down.
    float TickDotDamage();
    void ClearDotDamage();

    // These skip what the body lacks.
    void SetAnimatorBool(std::string_view name, bool value) const;
    void SetAnimatorTrigger(std::string_view name) const;
    void SetAnimatorSpeed(float speed) const;
    void TintBody(Color tint);
    Object* FindInBody(std::string_view name) const;

private:
    struct Affliction {
        DotDamage dot;
        Attachment effect;
    };

    void RefreshHPBar() const;
    void ListenToClips();

    // What every frame of a unit reads comes first and together, so that a crowd's step meets fewer lines of
    // memory.
protected:
    UNIT_STATUS _status = UNIT_STATUS::NORMAL;
    float _currentHP = 0;
    const WeaponData* _weapon = nullptr;
    Handle<Unit> _target;

private:
    Attachment _body;
    Animator* _animator = nullptr;
    std::vector<Affliction> _dotDamages;
    float _dotTimer = 0;
    float _pace = 1;

protected:
    Stats _currentStats;
    ATTRIBUTE_TYPE _attributeType = ATTRIBUTE_TYPE::NORMAL;
    // While it is up nothing hurts.
    bool _shield = false;

private:
    // Where `Of` finds this unit, once built.
    const Object* _object = nullptr;
    // What the body wears.
    Color _tint = ResourceManager::ALIVE_COLOR;
    // How large the body stands beside the models' own size, which the previews show.
    float _figure = 1;
    HPBarUI* _hpBarUI = nullptr;
};
