#pragma once

#include "battle/field/Attachment.h"
#include "battle/units/HPBarUI.h"
#include "core/Enums.h"

class Obstacle;
struct BarrierData;

// One segment of the defence line. It takes the zombies' blows and bars their way until it falls; the
// freezing and tesla kinds also chill or shock whoever is near, fallen or not.
class Barrier : public Component {
public:
    // What a kind of barrier has at a level; the barrier screen shows the same numbers.
    static float MaxHPAt(const BarrierData& data, int level);
    static int DefenceAt(const BarrierData& data, int level);
    static float SkillPowerAt(const BarrierData& data, int level);
    static float SkillTimeAt(const BarrierData& data, int level);

    // Rebuilds the segment as that kind, at the player's level of it. The hit points stay as they are.
    void Initialize(BARRIER_TYPE type);
    // Whole again.
    void ResetBarrier();
    void DeleteBody();

    void Damage(float power);
    bool IsLive() const { return _currentHp > 0; }
    float GetHPRate() const;
    float GetMaxHP() const;
    Vec3 Position() const { return Owner().Position(); }

    void Bind(Binder& bind) override;

private:
    void OnShow() override;
    void OnHide() override;
    void Update() override;

    int GetLevel() const;
    void ShowCondition() const;
    void UseSkill() const;

    BarrierHPUI* _hpUI = nullptr;
    Obstacle* _navMeshObstacle = nullptr;
    Attachment _body;

    const BarrierData* _data = nullptr;
    float _currentHp = 0;
    int _defence = 0;
    float _power = 0;
    float _skillTimer = 0;
};
