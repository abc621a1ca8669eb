/*
 * Keeps a unit's body, hit points and damage over time. Blows and ticks alike end in Damage, which
 * lowers _currentHP and, at zero, calls the virtual SetStatus so that a derived class can act on
 * the death. ResetBody loads a model and wires its clip events to the unit; ReleaseBody undoes
 * this. A map filled in OnCreate and cleared in the destructor leads from an object to its unit,
 * which is how FindEnemies gets from colliders to units.
 */
#include "battle/units/Unit.h"

#include <algorithm>
#include <unordered_map>

#include "battle/field/Effects.h"
#include "battle/units/AnimationEventReceiver.h"
#include "battle/units/HPBarUI.h"
#include "core/resources/ResourceManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/graphics/Shape.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Time.h"
#include "platform/template/Binder.h"

namespace {

constexpr float TICK_SECONDS = 0.1f;
constexpr float LEAST_DAMAGE = 1;

// Shares of a hit that elements add or take away.
constexpr float PLAIN_BONUS = 0.1f;
constexpr float STRONG_BONUS = 0.2f;
constexpr float WEAK_PENALTY = 0.2f;

constexpr int WALKER_LOOKS = 8;
constexpr int RUNNER_LOOKS = 2;
constexpr float BIG_SCALE = 1.75f;
constexpr float BOSS_SCALE = 2.5f;

// Every unit that has been built, by its object.
std::unordered_map<const Object*, Unit*>& units = *new std::unordered_map<const Object*, Unit*>;

bool Beats(ATTRIBUTE_TYPE a, ATTRIBUTE_TYPE b) {
    using enum ATTRIBUTE_TYPE;
    return (a == BLAZE && b == BOLT) || (a == BOLT && b == FROST) || (a == FROST && b == BLAZE);
}

int LooksOf(const std::string& name) {
    return Contains(name, "normal") ? WALKER_LOOKS : Contains(name, "speed") ? RUNNER_LOOKS : 0;
}

std::string WithLook(const std::string& name, int look) {
    return ReplaceAll(name, "[a]", std::to_string(look));
}

std::string WithRandomLook(const std::string& name) {
    const int looks = LooksOf(name);
    // Looks count from 1, as in ReserveBodies: a walker draws 1 to 8.
    return looks == 0 ? name : WithLook(name, Random::Int(1, looks + 1));
}

}  // namespace

void Unit::Bind(Binder& bind) {
    BIND_FIELD(_hpBarUI);
    bind.Value("figure", _figure);
}

// An entry is erased only if it is this unit's own, since emplace keeps an earlier one for the
// same object. The map itself is never freed, so units destroyed as the program ends can still use
// it.
Unit::~Unit() {
    if (const auto found = units.find(_object); found != units.end() && found->second == this)
        units.erase(found);
}

void Unit::OnCreate() {
    _object = &Owner();
    units.emplace(_object, this);
}

Unit* Unit::Of(const Object& object) {
    const auto found = units.find(&object);
    return found != units.end() ? found->second : nullptr;
}

LayerMask Unit::EnemyLayers(UNIT_TEAM team) {
    return team == UNIT_TEAM::HERO ? MaskOf(Layer::ZOMBIE) : MaskOf(Layer::HERO, Layer::SPECIAL);
}

std::vector<Unit*> Unit::FindEnemies(UNIT_TEAM team, Vec3 center, float radius) {
    std::vector<Unit*> enemies;
    for (const Collider* collider : Physics::OverlapSphere(center, radius, EnemyLayers(team))) {
        Unit* unit = Of(collider->Owner());
        if (unit && unit->IsLive()) enemies.push_back(unit);
    }
    return enemies;
}

bool Unit::SetStatus(UNIT_STATUS status) {
    // The exchange stores the new status and hands back the old, so true means a real change.
    return std::exchange(_status, status) != status;
}

void Unit::OnHide() {
    ClearDotDamage();
    ReleaseBody();
    // Set directly, so that hiding runs none of the entry actions of an overridden SetStatus. The
    // hit points are not touched here; RestoreHP fills them for the next use.
    _status = UNIT_STATUS::NORMAL;
    _target = {};
    _shield = false;
}

// Hit points

float Unit::GetHPRate() const {
    // A unit whose stats are not set yet has a maximum of 0, which must not be divided by.
    const int max = GetMaxHP();
    return max == 0 ? 0 : _currentHP / static_cast<float>(max);
}

void Unit::Damage(const Unit* unit, float power, bool dot) {
    if (_status == UNIT_STATUS::DIE || _shield) return;

    // Defence is a reduction per second of attack, so a slow, heavy hit meets more of it than a tick does.
    const float defence = Stat(STATS::DEFENCE);
    if (unit) {
        // Defence 10 against an attacker with IGNORE_DEFENCE 0.2 and a reload of 1.5 takes off 10
        // * 0.8 * 1.5 = 12, but only 0.8 from a tick.
        power -= defence * (1 - unit->Stat(STATS::IGNORE_DEFENCE)) * (dot ? TICK_SECONDS : unit->GetReload());
        power += GetAttributeDamage(*unit, power);
    } else {
        power -= dot ? TICK_SECONDS * defence : defence;
    }

    // The floor also catches a power that defence has made negative, and it holds for each tick of
    // damage over time.
    _currentHP -= std::max(LEAST_DAMAGE, power);
    if (_currentHP <= 0) {
        _currentHP = 0;
        SetStatus(UNIT_STATUS::DIE);
    }
    RefreshHPBar();
}

float Unit::GetAttributeDamage(const Unit& unit, float power) const {
    const ATTRIBUTE_TYPE attack = unit._attributeType;
    // Mastery raises a bonus but does not soften a penalty: for power 100 and a stat of 0.5, the
    // stronger element adds 30 and the weaker loses 20.
    const float mastery = 1 + unit.Stat(STATS::ATTRIBUTE_DAMAGE);
    if (attack == ATTRIBUTE_TYPE::NORMAL && _attributeType == attack) return PLAIN_BONUS * power * mastery;
    if (Beats(attack, _attributeType)) return STRONG_BONUS * power * mastery;
    if (Beats(_attributeType, attack)) return -WEAK_PENALTY * power;
    return 0;
}

void Unit::Heal(float heal) {
    _currentHP = std::min(_currentHP + heal, static_cast<float>(GetMaxHP()));
    RefreshHPBar();
}

// The maximum is read from the stats, so these must be set first.
void Unit::RestoreHP() {
    _currentHP = static_cast<float>(GetMaxHP());
    RefreshHPBar();
}

void Unit::RefreshHPBar() const {
    _hpBarUI->SetHP(GetHPRate());
}

bool Unit::RollCritical() const {
    return Random::Float(0, 100) < Stat(STATS::CRITICAL);
}

// Damage over time

void Unit::AddDotDamage(DotDamage dot) {
    if (!IsLive()) return;
    for (Affliction& running : _dotDamages) {
        if (running.dot._unit != dot._unit) continue;
        // Only the time is renewed; the power, speed and effect of the first stay.
        running.dot._timer = dot._timer;
        return;
    }

    // The argument has been moved into the list, so what follows must read added.dot.
    Affliction& added = _dotDamages.emplace_back(Affliction{std::move(dot), {}});
    added.effect.Load("Effect/", added.dot._effect, Owner());
    Effects::Play(added.dot._hitSound, Position(), Effects::QUIET);
}

float Unit::TickDotDamage() {
    if (_dotDamages.empty()) {
        // With the timer at 0, the next affliction ticks on the first call after it arrives.
        _dotTimer = 0;
        return _pace = 1;
    }
    _dotTimer -= Time::Delta();
    // Between ticks the last pace goes on holding.
    if (_dotTimer > 0) return _pace;

    _dotTimer = TICK_SECONDS;
    _pace = 1;
    for (auto at = _dotDamages.begin(); at != _dotDamages.end();) {
        if (!_shield) {
            Effects::Play(at->dot._hitSound, Position());
            // The power is per second, so 30 costs 3 a tick before defence.
            Damage(at->dot._unit.Get(), at->dot._power * TICK_SECONDS, true);
            // Dying has emptied the list.
            if (!IsLive()) return _pace = 1;
            // Slows multiply: 0.5 and 0.8 together leave 0.4.
            _pace *= at->dot._speed;
        }
        at->dot._timer -= TICK_SECONDS;
        if (at->dot._timer > 0) {
            ++at;
        } else {
            at->effect.Release();
            at = _dotDamages.erase(at);
        }
    }
    return _pace;
}

void Unit::ClearDotDamage() {
    // The list is emptied before the effects are released, so nothing finds a half-cleared one.
    for (Affliction& running : std::exchange(_dotDamages, {})) running.effect.Release();
    _dotTimer = 0;
    _pace = 1;
}

// The body

void Unit::ResetBody(std::string name) {
    // This also clears _animator, so the early returns below leave a unit whose animator calls are
    // simply skipped.
    ReleaseBody();
    name = WithRandomLook(name);
    if (!_body.Load("Object/", name, Owner())) {
        Log::Warning("Body is null : Object/{}", name);
        return;
    }
    _body.Get()->SetLocalScale(Vec3::ONE * _figure);

    const bool big = Contains(name, "big") && GetTeam() == UNIT_TEAM::ZOMBIE;
    // The kind's scale goes on the owner and _figure on the model beneath it, so the two multiply
    // in what is seen.
    Owner().SetLocalScale(Vec3::ONE * (big ? BIG_SCALE : Contains(name, "boss") ? BOSS_SCALE : 1));

    _animator = _body.Find<Animator>();
    if (!_animator) {
        Log::Warning("animator is null : Object/{}", name);
        return;
    }
    // A pooled model may come back in the middle of a clip, so its animator is started afresh.
    _animator->SetEnabled(true);
    _animator->SetSpeed(1);
    _animator->Rebind();
    ListenToClips();
}

void Unit::ListenToClips() {
    // A reused model may still hold a receiver that calls its former unit, hence every callback is
    // replaced.
    auto& receiver = _animator->Owner().GetOrAdd<AnimationEventReceiver>();
    receiver._attackCallback = [this] { OnAttack(); };
    receiver._attackEndCallback = [this] { OnAttackEnd(); };
    receiver._landingStartCallback = [this] { OnLandingStart(); };
    receiver._landingEndCallback = [this] { OnLandingEnd(); };
}

void Unit::ReserveBodies(const std::string& name, size_t count) {
    const int looks = LooksOf(name);
    if (looks == 0) ResourceManager::Reserve("Object/" + name, count);
    for (int look = 1; look <= looks; ++look)
        ResourceManager::Reserve("Object/" + WithLook(name, look), count);
}

void Unit::ReleaseBody() {
    // The previews take the same models from the same pools.
    if (Animator* animator = GetAnimator()) animator->SetSpeed(1);
    // Speed and colour are put back while the body is still held, since both calls do nothing
    // without one.
    TintBody(ResourceManager::ALIVE_COLOR);
    // Also when there was no body to paint: the next comes in its own colours.
    _tint = ResourceManager::ALIVE_COLOR;
    _animator = nullptr;
    _body.Release();
}

void Unit::SetAnimatorBool(std::string_view name, bool value) const {
    if (Animator* animator = GetAnimator()) animator->SetBool(name, value);
}

void Unit::SetAnimatorTrigger(std::string_view name) const {
    if (Animator* animator = GetAnimator()) animator->SetTrigger(name);
}

void Unit::SetAnimatorSpeed(float speed) const {
    if (Animator* animator = GetAnimator()) animator->SetSpeed(speed);
}

// A body comes out of its pool in its own colours, and most never wear another, so only a change is painted.
void Unit::TintBody(Color tint) {
    const Object* body = GetBody();
    // Without a body the test ends before the exchange, so _tint does not record a colour that was
    // never painted.
    if (!body || std::exchange(_tint, tint) == tint) return;
    Shape::TintAll(*body, tint);
}

Object* Unit::FindInBody(std::string_view name) const {
    const Object* body = GetBody();
    return body ? body->Find(name) : nullptr;
}
