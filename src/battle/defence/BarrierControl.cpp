/*
 * Manages the defence line as a whole: its barrier segments and the turrets mounted on them.
 * InitBarrier builds both from the player's chosen kind, and ResetBarrier then restores health and
 * ammunition. The line on show is published through _current, where the turrets find it.
 */
#include "battle/defence/BarrierControl.h"

#include <algorithm>

#include "battle/defence/AutoTurret.h"
#include "battle/defence/Barrier.h"
#include "battle/field/Nearest.h"
#include "platform/template/Binder.h"
#include "state/UserManager.h"

namespace {

// From further away a zombie has not noticed the line yet.
constexpr float SQR_SIGHT = 1000;

bool CarriesTurrets(BARRIER_TYPE type) {
    return type != BARRIER_TYPE::BARRICADE && type != BARRIER_TYPE::SOLID_BARRICADE;
}

}  // namespace

REGISTER_COMPONENT(BarrierControl);

void BarrierControl::Bind(Binder& bind) {
    BIND_FIELD(_barriers);
    BIND_FIELD(_addOn);
}

void BarrierControl::OnShow() {
    _current = this;
}

void BarrierControl::OnHide() {
    RemoveAddOn();
    // Another line may already have taken over, and its claim must stay.
    if (_current == this) _current = nullptr;
}

void BarrierControl::InitBarrier() {
    for (Barrier* barrier : _barriers) barrier->Initialize(UserManager::GetBarrierType());
    // Old turrets go first, so changing to a kind that carries none leaves the slots empty.
    RemoveAddOn();
    for (int index = 0; index < UserManager::ADD_ON_SLOTS; ++index) CreateAddOn(index);
}

void BarrierControl::ResetBarrier() {
    for (Barrier* barrier : _barriers) barrier->ResetBarrier();
    for (const Attachment& slot : _addOnBody) {
        if (auto* turret = slot.Find<AutoTurret>()) turret->ResetBullet();
    }
}

void BarrierControl::DeleteBarrier() {
    for (Barrier* barrier : _barriers) barrier->DeleteBody();
    RemoveAddOn();
}

void BarrierControl::CreateAddOn(int index) {
    // A negative index turns into a huge number here and fails the bounds test before it is used.
    const auto slot = static_cast<size_t>(index);
    if (slot >= ADD_ON_SLOTS || !UserManager::IsAddOnOpen(index) ||
        !CarriesTurrets(UserManager::GetBarrierType())) {
        return;
    }
    _addOnBody[slot].Load("Object/", "AutoTurret", *_addOn[slot]);
    if (auto* turret = _addOnBody[slot].Find<AutoTurret>()) turret->Initialize(index);
}

void BarrierControl::RemoveAddOn() {
    for (Attachment& slot : _addOnBody) slot.Release();
}

void BarrierControl::LevelUpAddOn() {
    for (const Attachment& slot : _addOnBody) {
        if (auto* turret = slot.Find<AutoTurret>()) turret->ResetPower();
    }
}

Barrier* BarrierControl::GetNearBarrier(Vec3 pos) const {
    // Fallen segments are passed over. The limit is squared, so sight ends at about 31.6 units.
    return FindNearest(_barriers, pos, SQR_SIGHT, [](const Barrier& barrier) { return barrier.IsLive(); });
}

bool BarrierControl::IsLive() const {
    // One fallen segment is enough to lose the line, and with it the turrets.
    return std::ranges::all_of(_barriers, &Barrier::IsLive);
}
