#pragma once

#include <string_view>
#include <vector>

#include "battle/field/Attachment.h"
#include "battle/projectiles/Payload.h"

class Barrier;
class Collider;
class Trigger;

// All damage from afar travels as one of these, straight or in an arc. Its weapon's type says what it does:
// it stops in the first enemy, pierces them all, leaps from one to the next, bursts, or drops bombs on its
// way. It returns itself to its pool.
class Bullet : public Component {
public:
    // The two templates.
    static constexpr std::string_view SHOT = "Object/Bullet";
    static constexpr std::string_view LOBBED = "Object/Bullet_Grenade";

    // Takes one from its pool, for `Initialize`.
    static Bullet& Take(std::string_view path, Vec3 position);

    // `owner` is null for a turret. `damageDistance` is the radius of the burst, and `targetBarrier` the
    // segment that a zombie throws at.
    void Initialize(Unit* owner, const WeaponData& weapon, Unit* target, Vec3 targetPos, float power,
                    float damageDistance, Barrier* targetBarrier = nullptr);

    void Bind(Binder& bind) override;

private:
    void OnCreate() override;
    void OnHide() override;
    void Update() override;
    // Arriving waits for the frame's contacts, or a fast shot would miss all that stands on its last stretch.
    void LateUpdate() override;

    void Launch(Payload payload, Unit* target, Vec3 targetPos, float damageDistance, Barrier* targetBarrier);
    WEAPON_TYPE Type() const;
    void Fly();
    void Arrive();
    void DropBomb();
    void Touch(const Collider& other, Vec3 at);
    void Bounce(Unit& from);
    void DamageRange();
    void Release();

    Trigger* _trigger = nullptr;
    Attachment _body;
    Attachment _trail;

    Payload _payload;
    Handle<Unit> _target;
    Handle<Barrier> _targetBarrier;
    Vec3 _startPos;
    Vec3 _targetPos;
    float _speed = 0;
    float _damageDistance = 0;
    float _totalDistance = 0;  // over the ground; 0 for a straight flight
    float _dropTimer = 0;

    // A chain: the leaps left, whom it has gone for, and whom it has hit. It may hit others on the way.
    int _reflex = 0;
    std::vector<Handle<Unit>> _chasedList;
    std::vector<Handle<Unit>> _damagedList;
};
