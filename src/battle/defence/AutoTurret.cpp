/*
 * Fires a turret's barrels at the nearest zombie while the barrier line holds. Initialize reads
 * the data rows and mounts the guns, and Update then checks the line, renews the target, counts
 * towards the next volley and turns the guns. Once Death has set its flag, Update does nothing
 * until ResetBullet clears it.
 */
#include "battle/defence/AutoTurret.h"

#include "battle/ObjectManager.h"
#include "battle/defence/BarrierControl.h"
#include "battle/projectiles/Bullet.h"
#include "battle/units/Zombie.h"
#include "core/data/DataManager.h"
#include "core/resources/ResourceManager.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/Shape.h"
#include "platform/scene/Time.h"
#include "platform/template/Binder.h"
#include "state/UserManager.h"

namespace {

constexpr float SEARCH_SECONDS = 0.25f;
constexpr float SHOT_RANGE = 20;

// Its minimum is the seconds between shots, its value the damage, and its maximum what each level adds.
const EtcData* Tuning() {
    return DataManager::GetEtcData("add_on_stat");
}

}  // namespace

REGISTER_COMPONENT(AutoTurret);

float AutoTurret::PowerAt(int level) {
    // Level 1 gives the bare value. With a value of 100 and a maximum of 20, level 3 gives 100 +
    // 20 * 2 = 140.
    const EtcData* tuning = Tuning();
    return tuning ? tuning->_value + tuning->_max * (static_cast<float>(level) - 1) : 0;
}

void AutoTurret::Initialize(int index) {
    _index = index;
    // Tied to the tuning row, so the one null check below also covers the read of its minimum.
    _weapon = Tuning() ? DataManager::GetWeaponData("auto_turret") : nullptr;
    if (!_weapon) return;
    _ani = Owner().GetInChildren<Animator>();
    _guns.Mount(&Owner());
    _reload = Tuning()->_min;
    // Starts full, so the first update looks for a target at once.
    _timer = SEARCH_SECONDS;
    ResetBullet();
    ResetPower();
}

void AutoTurret::ResetBullet() {
    _bulletCount = _weapon ? _weapon->_bulletCount : 0;
    _currentAttackTime = 0;
    _death = false;
    Shape::TintAll(Owner(), ResourceManager::ALIVE_COLOR);
}

void AutoTurret::ResetPower() {
    // Kept apart from ResetBullet so that a level gained in battle changes the damage without
    // refilling the magazine.
    _power = PowerAt(UserManager::GetAddOnLv(_index));
}

void AutoTurret::Death() {
    _death = true;
    Shape::TintAll(Owner(), ResourceManager::DEATH_COLOR);
    if (_ani) _ani->SetBool("attack", false);
}

void AutoTurret::OnHide() {
    _guns.Unmount();
    _ani = nullptr;
    _target = {};
}

void AutoTurret::Update() {
    const BarrierControl* line = BarrierControl::Current();
    if (!_ani || !line || _death) return;
    if (!line->IsLive()) return Death();

    _timer += Time::Delta();
    if (_timer > SEARCH_SECONDS) {
        _timer = 0;
        _target = ObjectManager::GetNearZombie(Owner().Position());
    }
    const Unit* target = _target.GetShown();
    // Time towards the next volley only runs while there is a target.
    if (!target) return;

    _currentAttackTime += Time::Delta();
    if (_currentAttackTime > _reload) {
        _currentAttackTime = 0;
        // The barrels spin up for one beat before the first shot.
        if (_ani->IsInState("idle")) {
            _ani->SetBool("attack", true);
        } else {
            for (const Object* shootPoint : _guns.ShootPoints()) Shot(*shootPoint);
        }
    }
    _guns.TurnTo(target->Position());
}

void AutoTurret::Shot(const Object& shootPoint) {
    // The shot that empties the magazine is still fired. It also refills the count and pushes the
    // clock below zero: with a weapon reload of 2 and 0.1 between shots, the clock stands at -2
    // and the next beat comes after 2.1 seconds.
    if (--_bulletCount <= 0) {
        _currentAttackTime -= _weapon->_reload;
        _bulletCount = _weapon->_bulletCount;
        _ani->SetBool("attack", false);
    }
    const Vec3 from = shootPoint.Position();
    // Aims along the barrel as it points now, not straight at the target.
    const Vec3 aim = from + Gunnery::Heading(shootPoint) * SHOT_RANGE;
    Bullet::Take(Bullet::SHOT, from).Initialize(nullptr, *_weapon, _target.GetShown(), aim, _power, 0);
}
