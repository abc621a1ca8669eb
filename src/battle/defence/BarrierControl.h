#pragma once

#include <array>
#include <vector>

#include "battle/field/Attachment.h"

class Barrier;

// The defence line, "Object/BarrierControl": a row of segments of the player's chosen kind, and the two
// turrets that the better kinds can carry.
class BarrierControl : public Component {
public:
    // The line that stands on the field; null when there is none, as in the boss scene.
    static BarrierControl* Current() { return _current; }

    // Rebuilds the segments and the turrets as the player state has them, without mending anything.
    void InitBarrier();
    // Mends the segments and reloads the turrets.
    void ResetBarrier();
    // Returns the segments' bodies and the turrets to their pools.
    void DeleteBarrier();

    // Mounts a turret, if that slot is open and the kind of barrier carries any.
    void CreateAddOn(int index);
    void RemoveAddOn();
    void LevelUpAddOn();

    // The nearest segment that stands, unless it is too far away to be seen.
    Barrier* GetNearBarrier(Vec3 pos) const;
    const std::vector<Barrier*>& GetBarriers() const { return _barriers; }
    // One fallen segment breaks the line.
    bool IsLive() const;

    void Bind(Binder& bind) override;

private:
    static constexpr size_t ADD_ON_SLOTS = 2;

    void OnShow() override;
    void OnHide() override;

    static inline BarrierControl* _current = nullptr;

    std::vector<Barrier*> _barriers;
    std::array<Object*, ADD_ON_SLOTS> _addOn{};
    std::array<Attachment, ADD_ON_SLOTS> _addOnBody;
};
