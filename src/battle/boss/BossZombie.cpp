/*
 * Drives the boss as a state machine around _currentAction. Update handles the walking states,
 * where Advance steers towards a point near the target and starts the attack on arrival. From
 * there the clip events take over: AttackProcess carries out the blow and AttackEnd picks the next
 * state. The usual round is MOVE, THROW, JUMP, LANDING, then MELEE_ATTACK if a hero is close or
 * THROW again if not. Running out of health forces DEATH from any state, and the end of that clip
 * tells BossScene.
 */
#include "battle/boss/BossZombie.h"

#include <cmath>

#include "battle/ObjectManager.h"
#include "battle/PlayManager.h"
#include "battle/boss/BossBattleUI.h"
#include "battle/boss/BossScene.h"
#include "battle/field/Effects.h"
#include "battle/projectiles/Bullet.h"
#include "battle/units/Gunnery.h"
#include "battle/units/Hero.h"
#include "battle/units/Zombie.h"
#include "core/data/DataManager.h"
#include "core/resources/ResourceManager.h"
#include "platform/navigation/Agent.h"
#include "platform/scene/Time.h"
#include "platform/template/Binder.h"

REGISTER_COMPONENT(BossZombie);

namespace {

// What each level above the first multiplies or adds.
constexpr float STRENGTH_GROWTH = 1.45f;
constexpr float DEFENCE_GROWTH = 1.53f;
constexpr float CRITICAL_GROWTH = 0.15f;
constexpr float ATTRIBUTE_GROWTH = 0.09f;
constexpr float FIRST_CRITICAL = 0.3f;
constexpr float CRITICAL_FACTOR = 2;

constexpr float FIND_TIME = 0.25f;
// Compared with a squared distance, so about 0.32 units from the point counts as arrived.
constexpr float ARRIVED_SQR_DISTANCE = 0.1f;

constexpr int THROWS = 4;
constexpr float FIRST_THROW_X = -6;
constexpr float THROW_SPACING = 4;

constexpr float WARNING_SECONDS = 3;
constexpr float DIGGING_SECONDS = 1;
constexpr float CORPSE_SECONDS = 0.5f;

// A missing row counts as no reach at all, which spares the callers a null check.
float RangeOf(const WeaponData* row) {
    return row ? row->_range : 0;
}

}  // namespace

void BossZombie::Bind(Binder& bind) {
    Unit::Bind(bind);
    BIND_FIELD(_agent);
}

void BossZombie::Initialize(std::string_view id) {
    _data = DataManager::GetZobieData(id);
    // Without a row nothing else is set up, and Update stays idle because it tests the same
    // pointer.
    if (!_data) return;
    _weapon = _data->_weapon;
    _melee = DataManager::GetWeaponData("zombie_boss_melee");
    _jump = DataManager::GetWeaponData("zombie_jump");
    _agent->Warp(Zombie::DrawStartPoint());
    Owner().SetRotation(Quat::LookRotation(-Vec3::FORWARD));

    // The day's element only dresses it.
    _attributeType = _data->_attribute;
    BossScene::SetBoss(*this);
    _target = ObjectManager::GetNearHero(Position());
    // Stats come first, then health, and both before the display below, which reads the hit points
    // as soon as it is initialized.
    SetStatValue();
    RestoreHP();
    _agent->SetSpeed(_data->_speed);
    ResetBody("Zombie/" + _data->_prefab + "_" + LowerEnumName(PlayManager::GetBossAttribute()));

    Effects::Play("boss", Position());
    Effects::ShowObject("UI/WarningBoss2", {}, WARNING_SECONDS);
    if (auto* display = ResourceManager::Load<BossBattleUI>("UI/BossBattleUI")) {
        display->Initialize(*this);
        _hpUI = &display->Owner();
    }

    _findTimer = 0;
    // Entered directly, because _currentAction may already be MOVE, and SetStatus would then
    // refuse and leave the boss standing.
    Enter(BOSS_PARTTERN::MOVE);
}

void BossZombie::SetStatValue() {
    // The first level gains nothing. At level 3 there are two gains: power and health times 1.45 *
    // 1.45 = 2.1025, defence times 2.3409, critical 0.3 + 0.3 = 0.6 and attribute damage 0.18.
    const auto levels = static_cast<float>(PlayManager::GetBossLevel() - 1);
    // Copied afresh from the row, so that growth from an earlier Initialize does not pile up.
    _currentStats = _data->_stats;
    for (const STATS stat : {STATS::POWER, STATS::HP}) {
        _currentStats.SetValue(stat, Stat(stat) * std::pow(STRENGTH_GROWTH, levels));
    }
    _currentStats.SetValue(STATS::DEFENCE, Stat(STATS::DEFENCE) * std::pow(DEFENCE_GROWTH, levels));
    _currentStats.SetValue(STATS::CRITICAL, FIRST_CRITICAL + CRITICAL_GROWTH * levels);
    _currentStats.SetValue(STATS::ATTRIBUTE_DAMAGE, ATTRIBUTE_GROWTH * levels);
    _currentStats.SetValue(STATS::CRITICAL_DAMAGE, CRITICAL_FACTOR);
}

void BossZombie::OnHide() {
    Unit::OnHide();
    // Stops Update until the next Initialize.
    _data = nullptr;
    ResourceManager::Release(std::exchange(_hpUI, {}).Get());
}

void BossZombie::Update() {
    if (!_data) return;
    if (IsLive()) {
        if (Time::Tick(_findTimer, FIND_TIME)) _target = ObjectManager::GetNearHero(Position());
        const float pace = TickDotDamage();
        // Lasting effects slow both the clips and the walk through the pace, but not the leap,
        // which plays at normal speed and travels at the jump row's own speed.
        SetAnimatorSpeed(_shield ? 1 : pace);
        _agent->SetSpeed(_shield && _jump ? _jump->_speed : _data->_speed * pace);
    }
    // A tick may just have killed it.
    if (IsLive()) {
        Advance();
    } else {
        // Reached on every update after death. SetStatus refuses the repeats, so the death clip is
        // triggered once.
        SetStatus(BOSS_PARTTERN::DEATH);
    }
}

// The pattern

bool BossZombie::SetStatus(BOSS_PARTTERN action) {
    if (action == _currentAction) return false;
    Enter(action);
    return true;
}

// Does the entry work of a state without asking whether it is already current; SetStatus adds that
// test.
void BossZombie::Enter(BOSS_PARTTERN action) {
    using enum BOSS_PARTTERN;
    _currentAction = action;
    // Worked out anew on each entry, so the shield covers both halves of the leap and drops with
    // whatever state follows.
    _shield = action == JUMP || action == LANDING;
    switch (action) {
        case MOVE: Walk(); break;
        case THROW:
            _target = ObjectManager::GetNearHero(Position());
            // The spot is taken once for the whole series, so heroes who move afterwards can leave
            // the line of the throws. With no target the old spot stays.
            if (const Unit* target = GetTarget()) _targetPos = target->Position();
            _throwCount = 0;
            StandAndAttack(true);
            break;
        case JUMP:
            // Only sets the destination. The agent is still stopped from the throws and sets off
            // when the clip's event reaches AttackProcess.
            Approach(RangeOf(_melee));
            SetAnimatorTrigger("jump");
            break;
        case LANDING: _agent->SetStopped(true); break;
        case MELEE_ATTACK: StandAndAttack(false); break;
        case MELEE_MOVE:
            Walk();
            Approach(RangeOf(_melee));
            break;
        case DEATH:
            // Lasting effects are dropped and the speed put back to normal, or the death clip
            // would keep the pace of the last slowing effect.
            ClearDotDamage();
            _agent->SetStopped(true);
            SetAnimatorSpeed(1);
            SetAnimatorTrigger("death");
            break;
    }
}

void BossZombie::Walk() {
    _agent->SetStopped(false);
    SetAnimatorBool("move", true);
}

void BossZombie::StandAndAttack(bool throwing) {
    _agent->SetStopped(true);
    SetAnimatorBool("long", throwing);
    SetAnimatorBool("move", false);
    SetAnimatorTrigger("attack");
}

bool BossZombie::Approach(float reach) {
    // A target that is still there is kept, even if another hero is nearer; the timed search in
    // Update makes that choice.
    if (!GetTarget()) _target = ObjectManager::GetNearHero(Position());
    const Unit* target = GetTarget();
    if (!target) return false;
    _targetPos = Zombie::ApproachPoint(Position(), target->Position(), reach);
    _agent->SetDestination(_targetPos);
    return true;
}

void BossZombie::Advance() {
    using enum BOSS_PARTTERN;
    if (_currentAction != MOVE && _currentAction != MELEE_MOVE) return;
    const bool toThrow = _currentAction == MOVE;
    // Asked again on every update, so the destination follows a hero who moves. Arrival is
    // measured to the approach point and not to the hero.
    if (Approach(RangeOf(toThrow ? _weapon : _melee)) &&
        SqrDistance(Position(), _targetPos) < ARRIVED_SQR_DISTANCE) {
        SetStatus(toThrow ? THROW : MELEE_ATTACK);
    }
}

bool BossZombie::NearTarget() const {
    const Unit* target = GetTarget();
    return target && Distance(target->Position(), Position()) <= RangeOf(_melee);
}

// The events of its clips

void BossZombie::OnLandingStart() {
    if (_currentAction == BOSS_PARTTERN::THROW)
        Effects::Show("bullet_zombie_daily_relode", Position(), DIGGING_SECONDS);
}

void BossZombie::AttackProcess() {
    using enum BOSS_PARTTERN;
    switch (_currentAction) {
        case THROW: Throw(); break;
        case JUMP: _agent->SetStopped(false); break;
        case LANDING: Land(); break;
        case MELEE_ATTACK: DamageRange(_melee, Stat(STATS::POWER)); break;
        default: break;
    }
}

void BossZombie::AttackEnd() {
    using enum BOSS_PARTTERN;
    switch (_currentAction) {
        case THROW:
            // The first three ends give counts of 1, 2 and 3 and trigger another throw; the fourth
            // gives 4 and starts the leap.
            if (++_throwCount < THROWS) {
                SetAnimatorTrigger("attack");
            } else {
                SetStatus(JUMP);
            }
            break;
        case JUMP: SetStatus(LANDING); break;
        case LANDING: SetStatus(NearTarget() ? MELEE_ATTACK : THROW); break;
        case MELEE_ATTACK:
            // The trigger is fired directly, since SetStatus would refuse a state that is already
            // current.
            if (NearTarget()) {
                SetAnimatorTrigger("attack");
            } else {
                SetStatus(MELEE_MOVE);
            }
            break;
        case DEATH:
            // Reported before the body goes. The boss is no longer live by now, which is what
            // ZombieDie checks.
            BossScene::ZombieDie();
            ResourceManager::ReleaseAtTime(&Owner(), CORPSE_SECONDS);
            break;
        default: break;
    }
}

// The attacks

void BossZombie::Throw() {
    const Object* shootPoint = FindInBody("ShootPoint");
    // A throw skipped here still counts in AttackEnd, so the pattern moves on regardless.
    if (!shootPoint || !_weapon) return;
    const Vec3 line = GetTarget()
                          ? _targetPos
                          : Gunnery::PointAhead(Position(), Gunnery::Heading(Owner()), _weapon->_range);
    // Only the depth comes from the target. Across the field the four throws land at -6, -2, 2 and
    // 6.
    const Vec3 aim{FIRST_THROW_X + THROW_SPACING * static_cast<float>(_throwCount), 0, line.z};
    Bullet::Take(Bullet::SHOT, shootPoint->Position())
        .Initialize(this, *_weapon, nullptr, aim, Stat(STATS::POWER), _weapon->_bombRange);
}

void BossZombie::Land() {
    Effects::Show("FX_zombie_daily_splash", Position());
    if (_jump) Effects::Play(_jump->_sound, Position());
    // The stomp only shakes the heroes. It is the fan that hurts.
    DamageRange(_jump, 0);
    ShotGunAttack();
}

void BossZombie::DamageRange(const WeaponData* row, float power) {
    if (!row) return;
    for (Unit* hero : FindEnemies(GetTeam(), Position(), row->_bombRange)) {
        hero->Damage(this, power, false);
        Effects::Play(row->_hitSound, hero->Position());
        Effects::Show(row->_damage, hero->Position() + CHEST);
    }
}

// Fires five bullets from 10 degrees left to 10 degrees right of the heading. The fan's row
// supplies only how far they are aimed; the bullets themselves are set up from _weapon.
void BossZombie::ShotGunAttack() {
    const WeaponData* fan = DataManager::GetWeaponData("zombie_jump_bullet");
    if (!fan || !_weapon) return;
    for (const float degrees : {-10.0f, -5.0f, 0.0f, 5.0f, 10.0f}) {
        const Vec3 aim = Gunnery::PointAhead(Position(), Gunnery::Heading(Owner()), fan->_range, degrees);
        Bullet::Take(Bullet::SHOT, Position())
            .Initialize(this, *_weapon, nullptr, aim, Stat(STATS::POWER), 0);
    }
}

void BossZombie::ArroundAttack(Vec3 pos, Vec3 dir, const WeaponData& weapon, float power) {
    // Both ends are included, so two pieces fly backwards.
    for (float degrees = -180; degrees <= 180; degrees += 45) {
        // The direction is normalized, so its length does not matter, and 45-degree steps give
        // nine pieces.
        const Vec3 aim = Gunnery::PointAhead(pos, dir.Flat().Normalized(), weapon._range, degrees);
        Bullet::Take(Bullet::SHOT, pos).Initialize(this, weapon, nullptr, aim, power, 0);
    }
}
