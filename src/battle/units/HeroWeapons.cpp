/*
 * Takes a hero's weapon from mounting to the single projectile. RunFireClock gathers time and,
 * once a reload has passed, shoots directly for a continuous weapon or enters ATTACK for the
 * others, whose clip then calls AttackProcess and AttackEnd. Except for a MULTIPLE salvo, shots go
 * through Shot, which uses up rounds and chooses the projectile by weapon type. The clock,
 * _currentAttackTime, is shared: an empty magazine pushes it below zero, so one comparison serves
 * both the gap between shots and the longer reload.
 */
#include <array>

#include "battle/ObjectManager.h"
#include "battle/field/Effects.h"
#include "battle/projectiles/Bullet.h"
#include "battle/units/Hero.h"
#include "battle/units/StarBonus.h"
#include "core/data/UnitRecords.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Time.h"

namespace {

constexpr int BURST_SHOTS = 3;
constexpr float BURST_GAP_SECONDS = 0.05f;
constexpr std::array<float, 5> SHOTGUN_DEGREES{-10, -5, 0, 5, 10};
constexpr float HEAL_GLOW_SECONDS = 1;
constexpr float CRITICAL_FACTOR = 2;

}  // namespace

// Needs the body in place, because the shoot points come from it and the jets are hung on them.
void Hero::MountWeapon() {
    _guns.Mount(GetBody());
    if (!_weapon) return;
    _bullet = _weapon->_bulletCount + StarBonus::Rounds(*_weapon, _star);
    _range = _weapon->_range * StarBonus::Range(*_data, _star);
    _bombRange = _weapon->_bombRange * StarBonus::BombRange(*_data, _star);

    // A spray's own shots are invisible. What shows is a jet that reaches exactly as far.
    if (_weapon->_type != WEAPON_TYPE::SPRAY) return;
    for (Object* shootPoint : _guns.ShootPoints()) {
        // The reference is good only within this pass, since the next emplace_back may move the
        // elements.
        Attachment& emitter = _spray.emplace_back();
        emitter.Load("Object/Bullet/", _weapon->_bullet, *shootPoint);
        if (auto* jet = emitter.Find<ParticleSystem>()) {
            jet->SetStartSpeed(_weapon->_speed);
            // Range 10 at speed 20 gives particles a life of 0.5 seconds.
            jet->SetStartLifetime(_range / _weapon->_speed);
            jet->Stop();
        }
    }
}

void Hero::SetSpraying(bool spraying) {
    for (const Attachment& emitter : _spray) {
        if (auto* jet = emitter.Find<ParticleSystem>()) spraying ? jet->Play() : jet->Stop();
        if (spraying) Effects::Play(_weapon->_sound, Position(), Effects::QUIET);
    }
}

// These stay in ATTACK and fire by the clock. The others fire once for each play of their clip.
bool Hero::FiresContinuously() const {
    return _weapon->_type == WEAPON_TYPE::MINIGUN || _weapon->_type == WEAPON_TYPE::SPRAY;
}

void Hero::RunFireClock() {
    const bool spray = _weapon->_type == WEAPON_TYPE::SPRAY;
    const bool streaming = _status == UNIT_STATUS::ATTACK && FiresContinuously();
    if (_status == UNIT_STATUS::NORMAL || streaming) _currentAttackTime += Time::Delta();
    if (streaming && spray) _sprayTimer += Time::Delta();
    // Time spent turning or without a target does not count, so a whole reload passes after the
    // aim has settled. A spray may go on while it turns.
    if ((_rotIng && !spray) || !GetTarget()) _currentAttackTime = 0;

    if (_currentAttackTime >= GetReload()) {
        // Cleared before shooting: UseRound may take the clock below zero, and clearing it
        // afterwards would wipe out that pause.
        _currentAttackTime = 0;
        if (streaming) {
            ShootAll();
        } else {
            SetStatus(UNIT_STATUS::ATTACK);
        }
    }

    // A spray's magazine is counted in seconds.
    if (spray && _sprayTimer >= static_cast<float>(_weapon->_bulletCount)) {
        _sprayTimer = 0;
        // With a _reload of 3 the clock has to climb from -3 to GetReload() before the jet starts
        // again, as long as a target remains.
        _currentAttackTime = -_weapon->_reload;
        SetStatus(UNIT_STATUS::NORMAL);
    }
}

void Hero::AttackProcess() {
    if (_weapon->_type == WEAPON_TYPE::MULTIPLE) {
        Run(MutipleAttack());
    } else {
        ShootAll();
    }
}

void Hero::AttackEnd() {
    // A continuous weapon leaves ATTACK when its magazine is empty: the minigun in Shot, the spray
    // in RunFireClock.
    if (!FiresContinuously()) SetStatus(UNIT_STATUS::NORMAL);
}

void Hero::ShootAll() {
    for (const Object* shootPoint : _guns.ShootPoints()) Shot(*shootPoint);
}

void Hero::Shot(const Object& shootPoint) {
    using enum WEAPON_TYPE;
    const Vec3 from = shootPoint.Position();
    const Vec3 aim = GetAimPoint(shootPoint);
    const WEAPON_TYPE type = _weapon->_type;
    // The order of the tests matters: UseRound takes a round for every type but SPRAY, and the
    // last test only decides who leaves ATTACK. The final round is still fired below.
    if (type != SPRAY && UseRound() && type == MINIGUN) SetStatus(UNIT_STATUS::NORMAL);

    switch (type) {
        case MELEE: break;
        case RANGE:
        case SPEAR:
        case SINGLE:
        case SPRAY:
        case CHAIN:
        case MINIGUN: Fire(Bullet::SHOT, from, aim, GetTarget(), _bombRange); break;
        case BURST: Run(BurstAttack(from, aim)); break;
        case GRENADE:
        case DROP:
        case MULTIPLE:
        case REGION: Fire(Bullet::LOBBED, from, aim.Flat(), GetTarget(), _bombRange); break;
        case SHOTGUN:
            // One round becomes five bullets, 5 degrees apart, without a target or a bomb range.
            for (const float degrees : SHOTGUN_DEGREES) {
                Fire(Bullet::SHOT, from, Gunnery::PointAhead(from, shootPoint.Forward(), _range, degrees),
                     nullptr, 0);
            }
            break;
        case HEAL: HealAround(); break;
    }
}

// What is lobbed comes down at the target. All else flies as the weapon points, to the end of its range.
Vec3 Hero::GetAimPoint(const Object& shootPoint) const {
    using enum WEAPON_TYPE;
    const Unit* target = GetTarget();
    const WEAPON_TYPE type = _weapon->_type;
    if (target && (type == GRENADE || type == MULTIPLE || type == REGION)) {
        // The offset is measured from the hero, so a shoot point 1 to the side aims 1 to the side
        // of the target.
        return shootPoint.Position() + (target->Position() - Position()).Flat();
    }
    return shootPoint.Position() + Gunnery::Heading(shootPoint) * _range;
}

bool Hero::UseRound() {
    // A magazine of 3 gives false, false, true. It is refilled at once; the reload exists only as
    // time taken off the clock.
    if (--_bulletCount > 0) return false;
    _currentAttackTime -= _weapon->_reload;
    _bulletCount = _bullet;
    return true;
}

void Hero::Fire(std::string_view projectile, Vec3 from, Vec3 aim, Unit* target, float bombRange) {
    // The critical roll is made here for each projectile, so the bullets of one shotgun blast can
    // differ.
    Bullet::Take(projectile, from).Initialize(this, *_weapon, target, aim, GetCriticalPower(), bombRange);
}

// The burst costs the one round that Shot has taken. Start and aim are copies, because the
// sequence outlives its caller's variables, but the target is asked for again at each shot, as it
// may have gone.
Sequence Hero::BurstAttack(Vec3 from, Vec3 aim) {
    for (int shot = 0; shot < BURST_SHOTS; ++shot) {
        if (shot > 0) co_yield Seconds{BURST_GAP_SECONDS};
        Fire(Bullet::SHOT, from, aim, GetTarget(), 0);
    }
}

Sequence Hero::MutipleAttack() {
    const std::vector<Object*>& tubes = _guns.ShootPoints();
    _mutiple = true;
    // All tubes share the first one's aim, fixed before the salvo starts.
    const Vec3 aim = tubes.empty() ? Vec3{} : GetAimPoint(*tubes.front()).Flat();
    for (size_t tube = 0; tube < tubes.size(); ++tube) {
        UseRound();
        Fire(Bullet::LOBBED, tubes[tube]->Position(), aim, GetTarget(), _bombRange);
        // The wait also follows the last tube, so four tubes at a reload of 0.2 keep the hero
        // attacking for 0.8 seconds.
        co_yield Seconds{GetReload()};
    }
    AttackEnd();
    _mutiple = false;
}

void Hero::HealAround() {
    const std::string glow = "Object/Bullet/" + _weapon->_bullet;
    for (Hero* hero : ObjectManager::GetHeroList()) {
        // Squares are compared to spare the root: a range of 5 admits less than 25.
        if (SqrDistance(hero->Position(), Position()) >= _range * _range) continue;
        Effects::ShowObject(glow, hero->Position(), HEAL_GLOW_SECONDS);
        hero->Heal(GetCriticalPower());
    }
}

float Hero::GetCriticalPower() const {
    const float power = Stat(STATS::POWER);
    // Power 100 with a CRITICAL_DAMAGE of 0.5 gives 2 * 100 * 1.5 = 300.
    return RollCritical() ? CRITICAL_FACTOR * power * (1 + Stat(STATS::CRITICAL_DAMAGE)) : power;
}
