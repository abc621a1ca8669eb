#pragma once

#include "battle/units/Gunnery.h"
#include "platform/scene/Handle.h"

class Animator;
class Unit;
struct WeaponData;

// A machine gun on the defence line. It shoots at the nearest zombie for as long as the whole line stands.
class AutoTurret : public Component {
public:
    // The damage of a shot at an add-on level; the add-on screen shows the same number.
    static float PowerAt(int level);

    // `index` is its slot on the line.
    void Initialize(int index);
    // Loaded, and working again.
    void ResetBullet();
    void ResetPower();
    void Death();
    bool IsDead() const { return _death; }

private:
    void Update() override;
    void OnHide() override;

    void Shot(const Object& shootPoint);

    Gunnery _guns;
    Animator* _ani = nullptr;
    const WeaponData* _weapon = nullptr;
    int _index = 0;
    float _power = 0;
    float _reload = 0;  // seconds between shots

    Handle<Unit> _target;
    float _timer = 0;  // since the last search for a target
    float _currentAttackTime = 0;
    int _bulletCount = 0;
    bool _death = false;
};
