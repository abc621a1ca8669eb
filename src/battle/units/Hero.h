#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/units/Gunnery.h"
#include "battle/units/Unit.h"

class HeroBadge;
class Projector;
struct HeroData;

// The player's fighter. It stands where it is put, turns its weapon to the nearest zombie in range and fires
// as its weapon's type says (HeroWeapons.cpp). It also wears what dragging and merging need: a badge, a
// marker and a range circle.
class Hero : public Unit {
public:
    void Initialize(const HeroData* data, int star);
    void Initialize(std::string_view id, int star);
    // Takes the stats anew after an upgrade. The hit points stay as they are.
    void SetStatValue();
    // Whole and loaded again. Nothing else brings back a hero that has fallen.
    void Revive();

    // Shows the merge marker and the badge; `select` for the hero in the player's hand.
    void SetMergeUI(bool enable, bool select);
    Projector& GetProjector() const { return *_projector; }

    // While this is on, the hero drops or runs to its origin and does nothing else.
    bool GetMoveOrigin() const { return _moveOrigin; }
    void SetMoveOrigin(bool value);
    Vec3 GetOriginPos() const { return _originPos; }
    void SetOriginPos(Vec3 position) { _originPos = position; }

    const HeroData* GetData() const { return _data; }
    int GetLevel() const;
    std::string GetHeroID() const;
    int GetStar() const { return _star; }
    bool IsSpecial() const;
    float GetWeaponRange() const { return _range; }
    // The combat power.
    int GetPower() const;

    bool SetStatus(UNIT_STATUS status) override;
    void AttackProcess() override;
    void AttackEnd() override;
    void ReleaseBody() override;

    void Bind(Binder& bind) override;

private:
    void Update() override;
    void OnHide() override;

    void EnterStatus();
    void MoveToOrigin();
    void ShowBadge(bool show);
    void FadeBadge();
    void SearchTarget();
    Unit* BossInRange() const;
    void TurnWeapon();

    // HeroWeapons.cpp
    void MountWeapon();
    void SetSpraying(bool spraying);
    bool FiresContinuously() const;
    void RunFireClock();
    void ShootAll();
    void Shot(const Object& shootPoint);
    Vec3 GetAimPoint(const Object& shootPoint) const;
    // True when that was the last round, and the hero has begun to reload.
    bool UseRound();
    void Fire(std::string_view projectile, Vec3 from, Vec3 aim, Unit* target, float bombRange);
    Sequence BurstAttack(Vec3 from, Vec3 aim);
    Sequence MutipleAttack();
    void HealAround();
    float GetCriticalPower() const;

    // What every frame reads comes first and together, so that a crowd's step meets fewer cache lines.
    Gunnery _guns;
    const HeroData* _data = nullptr;
    float _range = 0;
    float _currentAttackTime = 0;
    float _sprayTimer = 0;
    float _timer = 0;       // since the last search for a target
    bool _rotIng = false;   // the weapon is still turning to its aim
    bool _mutiple = false;  // a salvo is leaving, tube by tube
    bool _moveOrigin = false;
    // Whether the badge shows, which every frame asks, without reading its object.
    bool _badgeShown = false;

    Projector* _projector = nullptr;
    Object* _mergeUI = nullptr;
    Animator* _mergeAni = nullptr;
    HeroBadge* _notiUI = nullptr;
    float _notiTimer = 0;

    int _star = 0;
    Vec3 _originPos;
    float _moveSpeed = 0;

    std::vector<Attachment> _spray;
    float _bombRange = 0;
    int _bullet = 0;       // a full magazine
    int _bulletCount = 0;  // rounds left
};
