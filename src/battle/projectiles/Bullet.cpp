/*
 * Flies a pooled projectile from launch to release. Launch fills in the state, Update moves the
 * bullet, contacts come in through the trigger's listener, and LateUpdate tests for arrival.
 * Contact and arrival lead to a direct hit, a burst or a bounce, and Release leaves the end
 * effect, damage region or fragments behind before the object goes back to its pool. A null
 * payload weapon marks a bullet that is not in flight, so the frame methods and the contact
 * handler test it before anything else.
 */
#include "battle/projectiles/Bullet.h"

#include <algorithm>

#include "battle/ObjectManager.h"
#include "battle/PlayManager.h"
#include "battle/defence/Barrier.h"
#include "battle/field/Effects.h"
#include "battle/field/Nearest.h"
#include "battle/projectiles/AttackRegion.h"
#include "battle/units/StarBonus.h"
#include "battle/units/Zombie.h"
#include "core/data/DataManager.h"
#include "core/resources/ResourceManager.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Trigger.h"
#include "platform/scene/Time.h"
#include "platform/template/Binder.h"

namespace {

using enum WEAPON_TYPE;

constexpr float SPRAY_SPEED_FACTOR = 2;
// The height of an arc, as a share of its length.
constexpr float ARC_HEIGHT = 0.2f;
// Compared with a squared distance, so a bullet has arrived within about 0.32 units.
constexpr float ARRIVED_SQR_DISTANCE = 0.1f;
constexpr float DROP_SECONDS = 0.25f;
constexpr float REGION_HEIGHT = 0.5f;
constexpr float TRAIL_FADE_SECONDS = 5;

bool BurstsOnTouch(WEAPON_TYPE type) {
    return type == RANGE || type == GRENADE || type == MULTIPLE || type == REGION;
}

bool Pierces(WEAPON_TYPE type) {
    return type == SPEAR || type == SPRAY || type == DROP;
}

bool IsListed(const std::vector<Handle<Unit>>& list, const Unit& unit) {
    return std::ranges::any_of(list, [&](const Handle<Unit>& listed) { return listed.Get() == &unit; });
}

}  // namespace

REGISTER_COMPONENT(Bullet);

void Bullet::Bind(Binder& bind) {
    BIND_FIELD(_trigger);
}

void Bullet::OnCreate() {
    _trigger->SetListener([this](const Collider& other, Vec3 at) { Touch(other, at); });
}

// Throws when the template cannot be loaded, so callers get a reference that needs no null test.
Bullet& Bullet::Take(std::string_view path, Vec3 position) {
    auto* bullet = ResourceManager::Load<Bullet>(path, nullptr, position);
    if (!bullet) throw std::runtime_error("the resources have no " + std::string(path));
    return *bullet;
}

void Bullet::Initialize(Unit* owner, const WeaponData& weapon, Unit* target, Vec3 targetPos, float power,
                        float damageDistance, Barrier* targetBarrier) {
    Launch(Payload(owner, weapon, power), target, targetPos, damageDistance, targetBarrier);
}

void Bullet::Launch(Payload payload, Unit* target, Vec3 targetPos, float damageDistance,
                    Barrier* targetBarrier) {
    // Must come first, because Type() reads the weapon through the payload.
    _payload = payload;
    const WeaponData& weapon = *_payload.weapon;
    const bool byZombie = _payload.team == UNIT_TEAM::ZOMBIE;

    _speed = weapon._speed * (Type() == SPRAY ? SPRAY_SPEED_FACTOR : 1);
    _target = target;
    _targetBarrier = targetBarrier;
    _damageDistance = damageDistance;
    _dropTimer = 0;
    _startPos = Owner().Position();
    // A zombie's shot aims at its target's chest as it stands now, unless the weapon pierces. The
    // point then stays fixed for the flight; only a CHAIN moves it, in Update.
    _targetPos = byZombie && target && !Pierces(Type()) ? target->Position() + Unit::CHEST : targetPos;
    // A curved shot aimed straight up or down also gets 0 here, which makes Fly treat it as
    // straight and keeps it from dividing by zero.
    _totalDistance = weapon._curve ? (_targetPos - _startPos).Flat().Length() : 0;
    _trigger->SetMask(Unit::EnemyLayers(_payload.team));
    Owner().LookAt(_targetPos);

    if (Type() != SPRAY) {
        Effects::Play(weapon._sound, _startPos, Effects::QUIET);
        _body.Load("Object/Bullet/", weapon._bullet, Owner());
        _trail.Load("Effect/", weapon._trail, Owner());
    }

    // Only a shot with an owner that is not a zombie can bounce. The first target goes on the
    // chased list at once, so that no later bounce picks it again.
    const bool chains = Type() == CHAIN && _payload.owner && !byZombie;
    _reflex = chains ? _payload.star - 1 : 0;
    if (chains && target) _chasedList.emplace_back(target);
}

void Bullet::OnHide() {
    _body.Release();
    _trail.Release();
    _payload = {};
    _target = {};
    _targetBarrier = {};
    _chasedList.clear();
    _damagedList.clear();
}

WEAPON_TYPE Bullet::Type() const {
    return _payload.weapon->_type;
}

void Bullet::Update() {
    if (!_payload.weapon) return;
    if (!PlayManager::GetStageStart()) return Release();
    if (Type() == CHAIN) {
        const Unit* target = _target.Get();
        if (!target || !target->IsLive()) return Release();
        _targetPos = target->Position();
    }
    Fly();
}

void Bullet::Fly() {
    // The arc's progress is measured from the position before this step. With 10 units in total
    // and 5 left, t is 0.5 and the sine 1, so the bullet is 0.2 * 10 = 2 units above the line
    // between start and target height. At t = 1 the sine term vanishes and the height is the
    // target's.
    const Vec3 from = Owner().Position();
    Vec3 to = MoveTowards(from, _targetPos, _speed * Time::Delta());
    if (_totalDistance > 0) {
        const float t = 1 - (_targetPos - from).Flat().Length() / _totalDistance;
        to.y =
            std::sin(PI * t) * (ARC_HEIGHT * _totalDistance) + _startPos.y + t * (_targetPos.y - _startPos.y);
    }
    // A straight shot has faced its way since its launch.
    if (_totalDistance > 0 || Type() == CHAIN) Owner().LookAt(to);
    Owner().SetPosition(to);
}

void Bullet::LateUpdate() {
    if (!_payload.weapon || !PlayManager::GetStageStart()) return;
    // Arrival is tested before the bomb timer, so a DROP bullet lets go of no bomb in the frame it
    // arrives.
    if (SqrDistance(Owner().Position(), _targetPos) < ARRIVED_SQR_DISTANCE) return Arrive();
    if (Type() == DROP && (_dropTimer += Time::Delta()) > DROP_SECONDS) DropBomb();
}

void Bullet::Arrive() {
    if (BurstsOnTouch(Type()) || Type() == DROP) return DamageRange();
    // Bursting shots never get here; they hurt barriers in DamageRange instead.
    if (Barrier* barrier = _targetBarrier.GetShown(); barrier && !Pierces(Type()))
        barrier->Damage(_payload.power);
    // A chain with bounces left and a target stays alive here and keeps following until the
    // trigger reports a contact.
    if (_reflex <= 0 || !_target) Release();
}

void Bullet::DropBomb() {
    _dropTimer = 0;
    // The copy keeps owner, team, power and star, and only the weapon is swapped. The bomb is
    // aimed at the ground right below, so it falls straight even if its weapon is curved.
    Payload bomb = _payload;
    bomb.weapon = DataManager::GetWeaponData(_payload.weapon->_dropWeapon);
    if (!bomb.weapon) return;
    const Vec3 position = Owner().Position();
    Take(LOBBED, position).Launch(bomb, nullptr, position.Flat(), bomb.weapon->_bombRange, nullptr);
}

void Bullet::Touch(const Collider& other, Vec3 at) {
    Unit* enemy = _payload.weapon ? _payload.FindEnemy(other.Owner()) : nullptr;
    // Only Bounce fills the damaged list, so this keeps a chain from hitting the same unit again
    // and leaves other types unaffected.
    if (!enemy || IsListed(_damagedList, *enemy)) return;
    if (Pierces(Type())) return _payload.Deliver(*enemy);

    // The rest of this frame's flight did not happen.
    Owner().SetPosition(at);
    if (BurstsOnTouch(Type())) return DamageRange();
    _payload.Deliver(*enemy);
    // Bounce sets _reflex to 0 when it finds nobody, so the release test below has to read the
    // value afresh.
    if (_reflex > 0) Bounce(*enemy);
    if (_reflex <= 0) Release();
}

void Bullet::Bounce(Unit& from) {
    _damagedList.emplace_back(&from);
    const float range = _payload.weapon->_range;
    // Units already chased or hit are passed over, so a chain cannot swing back and forth between
    // two zombies.
    Zombie* next = FindNearest(
        ObjectManager::GetZombieList(), Owner().Position(), range * range, [this](const Zombie& zombie) {
            return zombie.IsLive() && !IsListed(_chasedList, zombie) && !IsListed(_damagedList, zombie);
        });
    _reflex = next ? _reflex - 1 : 0;
    if (next) _target = _chasedList.emplace_back(next);
}

void Bullet::DamageRange() {
    const Vec3 center = Owner().Position();
    // Without a radius nobody is hurt, but the bullet still shows its effect and is released. With
    // a target barrier, every barrier within the radius takes the power, not just the one aimed
    // at.
    if (_damageDistance > 0) {
        if (_targetBarrier) {
            for (const Collider* collider :
                 Physics::OverlapSphere(center, _damageDistance, MaskOf(Layer::DEFAULT))) {
                if (auto* barrier = collider->Owner().Get<Barrier>()) barrier->Damage(_payload.power);
            }
        }
        const float extraSeconds = StarBonus::DotSeconds(*_payload.weapon, _payload.star);
        for (Unit* enemy : Unit::FindEnemies(_payload.team, center, _damageDistance)) {
            _payload.Deliver(*enemy, extraSeconds);
        }
    }
    if (!_payload.IsOverTime()) Effects::Show(_payload.weapon->_damage, center);
    Release();
}

void Bullet::Release() {
    // Weapon, position and owner are read up front, and the object is released last, because
    // OnHide wipes the payload.
    const WeaponData& weapon = *_payload.weapon;
    const Vec3 position = Owner().Position();
    Unit* owner = _payload.owner.Get();

    if (Type() != REGION) {
        Effects::Show(weapon._end, position);
    } else if (Object* area = Effects::Take(weapon._end, {position.x, REGION_HEIGHT, position.z})) {
        // With a null owner, as for a turret, the region stays a harmless sight.
        area->GetOrAdd<AttackRegion>().Initialize(owner, weapon, _payload.power);
    }
    if (Type() != SPRAY) Effects::Play(weapon._hitSound, position, Effects::QUIET);

    // The trail stays behind to fade, except in a boss scene that is about to be left.
    const bool fightIsOver = PlayManager::GetBossScene() && !PlayManager::GetStageStart();
    // The trail is taken out of its attachment first, or OnHide would release it along with the
    // bullet.
    if (Object* trail = fightIsOver ? nullptr : _trail.Take()) {
        trail->Detach();
        ResourceManager::ReleaseParticleAtTime(trail, TRAIL_FADE_SECONDS);
    }

    // Fragments need an owner to throw them, so a grenade whose owner is gone leaves none.
    if (const WeaponData* pieces = DataManager::GetWeaponData(weapon._dropWeapon);
        pieces && owner && Type() == GRENADE) {
        owner->ArroundAttack(position, Owner().Forward(), *pieces, _payload.power);
    }
    ResourceManager::Release(&Owner());
}
