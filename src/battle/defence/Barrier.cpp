/*
 * Keeps one barrier segment's health, looks and skill. Initialize picks the kind and loads its
 * model, and ResetBarrier must follow to fill the hit points. Damage lowers them, and
 * ShowCondition brings the tint, the navigation obstacle and the health bar into line with the
 * result. Separately, Update runs a cooldown that puts the skill's lasting effect on nearby
 * zombies.
 */
#include "battle/defence/Barrier.h"

#include "battle/ObjectManager.h"
#include "battle/field/Effects.h"
#include "battle/units/Zombie.h"
#include "core/data/DataManager.h"
#include "core/resources/ResourceManager.h"
#include "platform/graphics/Shape.h"
#include "platform/navigation/Obstacle.h"
#include "platform/scene/Time.h"
#include "platform/template/Binder.h"
#include "state/UserManager.h"

namespace {

constexpr float GROWTH_PER_LEVEL = 1.1f;
constexpr float SKILL_POWER_PER_LEVEL = 50;
// How far in front of the line, or behind it, a skill reaches.
constexpr float SKILL_REACH = 2;

// Levels below 1 count as the first, so 0 and 1 both gain nothing and level 3 gains two.
float LevelsGained(int level) {
    return static_cast<float>(std::max(level, 1) - 1);
}

// Compounds by a tenth per level: 1000 at level 3 becomes 1000 * 1.1 * 1.1 = 1210.
float Grown(int value, int level) {
    return std::pow(GROWTH_PER_LEVEL, LevelsGained(level)) * static_cast<float>(value);
}

}  // namespace

REGISTER_COMPONENT(Barrier);

void Barrier::Bind(Binder& bind) {
    BIND_FIELD(_hpUI);
    BIND_FIELD(_navMeshObstacle);
}

float Barrier::MaxHPAt(const BarrierData& data, int level) {
    return Grown(data._hp, level);
}

int Barrier::DefenceAt(const BarrierData& data, int level) {
    return Saturate(Grown(data._defence, level));
}

float Barrier::SkillPowerAt(const BarrierData& data, int level) {
    return data._damage + SKILL_POWER_PER_LEVEL * LevelsGained(level);
}

float Barrier::SkillTimeAt(const BarrierData& data, int level) {
    return data._skillTime + data._addSkillTime * LevelsGained(level);
}

void Barrier::Initialize(BARRIER_TYPE type) {
    _data = DataManager::GetBarrierData(type);
    _skillTimer = 0;
    // Comes before the null check, so an unknown kind leaves the segment without a model and not
    // with the old one.
    DeleteBody();
    if (!_data) return;
    _body.Load("Object/Map/", _data->_prefab, Owner());
    _defence = DefenceAt(*_data, GetLevel());
    _power = SkillPowerAt(*_data, GetLevel());
    // Uses the hit points as they stand, so a segment that was never reset shows as fallen.
    ShowCondition();
}

void Barrier::ResetBarrier() {
    Owner().SetActive(true);
    _currentHp = GetMaxHP();
    _skillTimer = 0;
    ShowCondition();
}

void Barrier::DeleteBody() {
    // The barrier screen's preview takes the same model from the same pool.
    if (const Object* body = _body.Get()) Shape::TintAll(*body, ResourceManager::ALIVE_COLOR);
    _body.Release();
}

void Barrier::OnShow() {
    // There is no kind yet before the first Initialize. On later showings the model that OnHide
    // released is loaded again, at the player's present level.
    if (!_data) return;
    Initialize(_data->_type);
    ResetBarrier();
}

void Barrier::OnHide() {
    DeleteBody();
}

int Barrier::GetLevel() const {
    return UserManager::GetBarrierLevel(_data->_type);
}

float Barrier::GetMaxHP() const {
    return _data ? MaxHPAt(*_data, GetLevel()) : 0;
}

float Barrier::GetHPRate() const {
    const float max = GetMaxHP();
    // With no maximum the bar reads full, which also avoids dividing by zero.
    return max == 0 ? 1 : _currentHp / max;
}

void Barrier::Damage(float power) {
    // A blow costs at least one point: a power of 30 against a defence of 40 takes 1.
    _currentHp -= std::max(power - static_cast<float>(_defence), 1.0f);
    if (IsLive()) {
        _hpUI->SetHP(GetHPRate());
    } else {
        ShowCondition();
    }
    Effects::Show("bullet_common_hit", Position() + Vec3::UP);
}

void Barrier::ShowCondition() const {
    if (const Object* body = _body.Get()) {
        Shape::TintAll(*body, IsLive() ? ResourceManager::ALIVE_COLOR : ResourceManager::DEATH_COLOR);
    }
    _navMeshObstacle->SetStanding(IsLive());
    _hpUI->SetHP(GetHPRate());
}

void Barrier::Update() {
    // A cooldown of zero or less marks a kind with no timed skill; without this test the skill
    // would be tried on nearly every update.
    if (!_data || _data->_coolTime <= 0) return;
    _skillTimer += Time::Delta();
    if (_skillTimer <= _data->_coolTime) return;
    _skillTimer = 0;
    UseSkill();
}

void Barrier::UseSkill() const {
    // With no attacker, the effects of all the segments refresh one another instead of adding up.
    DotDamage skill{._timer = SkillTimeAt(*_data, GetLevel())};
    if (_data->_type == BARRIER_TYPE::FREEZING) {
        // The freezing kind's _damage goes in as a speed, so levels lengthen its effect but do not
        // strengthen it. Tesla gains both time and power.
        skill._speed = _data->_damage;
        skill._effect = "bullet_mai_hit";
    } else if (_data->_type == BARRIER_TYPE::TESLA) {
        skill._power = _power;
        skill._speed = 0;
        skill._effect = "bullet_lisa_hit";
    } else {
        return;
    }
    for (Zombie* zombie : ObjectManager::GetZombieList()) {
        // Only the depth is compared, so a zombie anywhere along the width is caught if it is less
        // than 2 from the line.
        if (std::abs(zombie->Position().z - Position().z) < SKILL_REACH) zombie->AddDotDamage(skill);
    }
}
