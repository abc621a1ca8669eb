/*
 * Runs a zombie from its entry to its removal. Initialize places it, sets stats and body, and
 * holds it still for a random delay. After that, Update picks walking or attacking by what is in
 * reach, applies damage over time, renews the targets and then moves or starts an attack clip. The
 * clip's events call AttackProcess for the blow and AttackEnd for the pause. Death plays its clip
 * and gives the object back later, and OnHide then reports the loss to the scene.
 */
#include "battle/units/Zombie.h"

#include <array>

#include "battle/ObjectManager.h"
#include "battle/PlayManager.h"
#include "battle/boss/BossScene.h"
#include "battle/defence/Barrier.h"
#include "battle/defence/BarrierControl.h"
#include "battle/field/Effects.h"
#include "battle/projectiles/Bullet.h"
#include "battle/stage/PlayScene.h"
#include "battle/units/Hero.h"
#include "core/data/DataManager.h"
#include "core/resources/ResourceManager.h"
#include "platform/base/Random.h"
#include "platform/navigation/Agent.h"
#include "platform/scene/Time.h"
#include "platform/template/Binder.h"
#include "state/UserManager.h"

namespace {

// A boss's minions grow by this many stages for each of its levels.
constexpr float BOSS_SCENE_LEVEL = 20;
constexpr float TUTORIAL_STRENGTH = 0.7f;
constexpr float CRITICAL_FACTOR = 2;
constexpr std::array GROWING_STATS = {STATS::POWER, STATS::HP, STATS::DEFENCE, STATS::CRITICAL,
                                      STATS::ATTRIBUTE_DAMAGE};

// Those who throw further than this each get a reach of their own, so that they do not all stop in one row.
constexpr float SPREAD_ABOVE_RANGE = 7.5f;
// A range of 10 becomes 7.5, 11, 10 or 9.
constexpr std::array<float, 4> REACH_SPREAD{0.75f, 1.1f, 1, 0.9f};
constexpr float APPROACH_SHARE = 0.95f;

constexpr float LONGEST_START_DELAY = 2.5f;
constexpr float RUNNER_ANIMATION_SPEED = 1.5f;
constexpr float FIND_TIME = 0.5f;
// Longer than any clip: it is the end of the blow that sets the pause before the next.
constexpr float UNTIL_ATTACK_END = 100;
constexpr float CORPSE_SECONDS = 1.5f;
constexpr float WARNING_SECONDS = 3;

}  // namespace

REGISTER_COMPONENT(Zombie);

void Zombie::Bind(Binder& bind) {
    Unit::Bind(bind);
    BIND_FIELD(_agent);
}

Vec3 Zombie::DrawStartPoint() {
    return {Random::Float(-4, 4), 0, Random::Float(40, 50)};
}

Vec3 Zombie::ApproachPoint(Vec3 from, Vec3 target, float reach) {
    // With a reach of 10 it stops 9.5 from the target. The margin matters, because
    // HasSomethingInReach wants a distance strictly below the range.
    return target + (from - target).Normalized() * reach * APPROACH_SHARE;
}

void Zombie::Initialize(std::string_view id) {
    _data = DataManager::GetZobieData(id);
    // An unknown id leaves _data null, and Update then does nothing.
    if (!_data) return;
    _agent->Warp(DrawStartPoint());
    Owner().SetRotation(Quat::LookRotation(-Vec3::FORWARD));

    _weapon = _data->_weapon;
    _attributeType =
        PlayManager::GetBossScene() ? PlayManager::GetBossAttribute() : UserManager::GetStageType();
    _speedZ = Contains(_data->_prefab, "speed");
    // Before RestoreHP, which reads the maximum from these stats.
    SetStatValue();
    RestoreHP();
    _agent->SetSpeed(_data->_speed);
    _range = _weapon ? _weapon->_range : 0;
    if (_range > SPREAD_ABOVE_RANGE)
        _range *= REACH_SPREAD[static_cast<size_t>(Random::Int(0, REACH_SPREAD.size()))];

    ResetBody("Zombie/" + _data->_prefab);
    ObjectManager::AddZombieList(*this);
    if (Contains(_data->_prefab, "boss")) {
        Effects::Play("boss", Position());
        if (!PlayManager::GetMergeUION()) Effects::ShowObject("UI/WarningBoss", {}, WARNING_SECONDS);
    }

    _aniTimer = 0;
    _aniRandom = Random::Float(0, LONGEST_START_DELAY);
    _aniRan = false;
    // Comes after ResetBody, which sets the speed to 1. Animation and agent both stay still until
    // WaitForStart lets them go.
    SetAnimatorSpeed(0);
    _agent->SetStopped(true);
}

void Zombie::SetStatValue() {
    const float stage = PlayManager::GetBossScene()
                            ? static_cast<float>(PlayManager::GetBossLevel()) * BOSS_SCENE_LEVEL
                            : static_cast<float>(UserManager::GetStage());
    // A boss level of 3 counts as stage 60, so a _growth of 2 gives 1 + 2 * 60 / 100 = 2.2, or
    // 1.54 during the tutorial.
    const float growth = 1 + _data->_growth * stage / 100;
    const float strength = UserManager::TutorialComplete() ? 1 : TUTORIAL_STRENGTH;

    // Starting from the record each time keeps repeated calls from piling growth on growth.
    _currentStats = _data->_stats;
    for (const STATS stat : GROWING_STATS) _currentStats.SetValue(stat, Stat(stat) * growth * strength);
    // Here the stat is the whole factor, which AttackProcess multiplies by; a hero's is an
    // addition to its own factor.
    _currentStats.SetValue(STATS::CRITICAL_DAMAGE, CRITICAL_FACTOR);
}

void Zombie::ReleaseBody() {
    // The stone must be shown while the body is still held, or the next user of the model would
    // get it hidden.
    ShowStone(true);
    Unit::ReleaseBody();
}

void Zombie::OnHide() {
    Unit::OnHide();
    _data = nullptr;
    _targetBarrier = {};
    _targetPos = {};
    _findTimer = 0;
    _attackTimer = 0;
    ObjectManager::RemoveZombieList(*this);
    // Reported on hiding, so a killed zombie counts CORPSE_SECONDS after its death.
    PlayManager::GetBossScene() ? BossScene::ZombieDie() : PlayScene::ZombieDie();
}

void Zombie::PlayDeath() const {
    // A slowed or still waiting zombie would otherwise play its death too slowly or not at all.
    SetAnimatorSpeed(1);
    SetAnimatorTrigger("death");
}

bool Zombie::SetStatus(UNIT_STATUS status) {
    // Update calls this every frame. Without the early return the attack timer would be cleared
    // each time, and a second death would release the object twice.
    if (!Unit::SetStatus(status)) return false;
    if (status == UNIT_STATUS::DIE) {
        // This may run inside TickDotDamage's loop, which therefore stops as soon as the unit is
        // dead.
        ClearDotDamage();
        PlayDeath();
        _agent->SetStopped(true);
        RunAfter(CORPSE_SECONDS, [this] { ResourceManager::Release(&Owner()); });
    } else {
        SetWalking(status == UNIT_STATUS::NORMAL);
        // Zero makes the first blow start at once on entering ATTACK.
        _attackTimer = 0;
    }
    return true;
}

void Zombie::SetWalking(bool walking) {
    SetAnimatorBool("move", walking);
    _agent->SetStopped(!walking);
}

float Zombie::BaseAnimationSpeed() const {
    return _speedZ ? RUNNER_ANIMATION_SPEED : 1;
}

void Zombie::Update() {
    if (!_data || !_weapon || _status == UNIT_STATUS::DIE) return;
    if (!PlayManager::AreUnitsActing()) {
        _agent->SetStopped(true);
        return;
    }
    if (!_aniRan) {
        WaitForStart();
        return;
    }

    // Judged by the targets and walking point of the frame before; they are renewed further down.
    SetStatus(HasSomethingInReach() ? UNIT_STATUS::ATTACK : UNIT_STATUS::NORMAL);
    const float pace = TickDotDamage();
    // A tick may have killed it, and going on would change the speed of the death clip.
    if (!IsLive()) return;
    SetAnimatorSpeed(BaseAnimationSpeed() * pace);

    Search();
    ChooseWalkingPoint();
    if (_status == UNIT_STATUS::NORMAL) {
        // The same pace slows legs and clip, so the steps still fit the ground covered.
        _agent->SetSpeed(_data->_speed * pace);
        _agent->SetDestination(_targetPos);
    } else if ((_attackTimer -= Time::Delta()) < 0) {
        // With a reload of 2, the next trigger comes 2 seconds after AttackEnd, not after this
        // one.
        SetAnimatorTrigger("attack");
        _attackTimer = UNTIL_ATTACK_END;
    }
}

void Zombie::WaitForStart() {
    _aniTimer += Time::Delta();
    if (_aniTimer <= _aniRandom) return;
    _aniRan = true;
    // Called directly because the status is already NORMAL, so SetStatus would see no change and
    // start nothing.
    SetWalking(true);
    SetAnimatorSpeed(BaseAnimationSpeed());
}

void Zombie::Search() {
    _findTimer += Time::Delta();
    if (_findTimer <= FIND_TIME) return;
    _findTimer = 0;

    // It keeps to its segment even once that has fallen, and so goes through the gap instead of along the
    // line.
    const BarrierControl* line = BarrierControl::Current();
    if (line && !_targetBarrier && !PlayManager::GetBossScene())
        _targetBarrier = line->GetNearBarrier(Position());
    // A living target is kept even when another hero comes nearer.
    const Unit* target = GetTarget();
    if (!target || !target->IsLive()) _target = ObjectManager::GetNearHero(Position());
}

void Zombie::ChooseWalkingPoint() {
    const Vec3 here = Position();
    const Barrier* barrier = GetStandingBarrier();
    if (barrier && _weapon->_type == WEAPON_TYPE::MELEE) {
        _targetPos = ApproachPoint(here, barrier->Position(), _range);
        // Keeping its own x, it walks straight at the line. CanReach measures z alone, so it need
        // not stand before the middle of the segment.
        _targetPos.x = here.x;
    } else if (const Unit* target = GetTarget()) {
        _targetPos = ApproachPoint(here, target->Position(), _range);
    }
}

Barrier* Zombie::GetStandingBarrier() const {
    Barrier* barrier = _targetBarrier.GetShown();
    return barrier && barrier->IsLive() ? barrier : nullptr;
}

// A thrower that can reach its hero from this side of the line throws over it.
Barrier* Zombie::GetBarrierInTheWay() const {
    Barrier* barrier = GetStandingBarrier();
    if (!barrier) return nullptr;
    // Zombies come from high z. With the barrier at 10 and a hero straight behind it at 0, a range
    // of 15 stops at 14.25 and throws over, while a range of 7 would stop at 6.65, beyond the
    // line, so the barrier is in the way.
    return _weapon->_type == WEAPON_TYPE::MELEE || _targetPos.z < barrier->Position().z ? barrier : nullptr;
}

bool Zombie::CanReach(const Barrier& barrier) const {
    return std::abs(Position().z - barrier.Position().z) < _range;
}

bool Zombie::HasSomethingInReach() const {
    if (const Barrier* barrier = GetBarrierInTheWay()) return CanReach(*barrier);
    const Unit* target = GetTarget();
    return target && SqrDistance(target->Position(), Position()) < _range * _range;
}

void Zombie::AttackProcess() {
    const float power = Stat(STATS::POWER) * (RollCritical() ? Stat(STATS::CRITICAL_DAMAGE) : 1);
    const bool melee = _weapon->_type == WEAPON_TYPE::MELEE;
    // The stone leaves the hand with the blow, and AttackEnd shows it again.
    ShowStone(false);

    // Chosen anew at the moment of the blow, since the barrier may have fallen after the clip
    // began; the target then takes it.
    if (Barrier* barrier = GetBarrierInTheWay(); barrier && CanReach(*barrier)) {
        melee ? barrier->Damage(power) : Throw(nullptr, barrier, barrier->Position(), power);
    } else if (Unit* target = GetTarget()) {
        melee ? target->Damage(this, power, false) : Throw(target, nullptr, target->Position(), power);
    }
}

void Zombie::Throw(Unit* target, Barrier* barrier, Vec3 aim, float power) {
    using enum WEAPON_TYPE;
    const WEAPON_TYPE type = _weapon->_type;
    const Object* shootPoint = FindInBody("ShootPoint");
    // Other weapon types throw nothing, nor does a body without a "ShootPoint".
    if (!shootPoint || (type != RANGE && type != SINGLE && type != GRENADE)) return;
    Bullet::Take(Bullet::SHOT, shootPoint->Position())
        .Initialize(this, *_weapon, target, aim, power, _weapon->_bombRange, barrier);
}

void Zombie::AttackEnd() {
    // Replaces UNTIL_ATTACK_END, so without this event the next blow would be long in coming.
    _attackTimer = GetReload();
    ShowStone(true);
}

void Zombie::ShowStone(bool show) const {
    if (Object* stone = FindInBody("Stone")) stone->SetActive(show);
}
