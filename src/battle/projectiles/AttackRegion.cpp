/*
 * Turns a landed end effect into a patch that hurts whoever steps in. The object is scaled to the
 * weapon's range, given a trigger that hands touching enemies to the payload, and queued for
 * release. Hiding it empties the payload.
 */
#include "battle/projectiles/AttackRegion.h"

#include "battle/units/StarBonus.h"
#include "battle/units/Unit.h"
#include "core/data/UnitRecords.h"
#include "core/resources/ResourceManager.h"
#include "platform/physics/Trigger.h"
#include "platform/template/Binder.h"

namespace {

constexpr float DRAWN_RADIUS = 1.5f;
// An area that belongs to nobody is only a sight.
constexpr float HARMLESS_SECONDS = 3;

}  // namespace

REGISTER_COMPONENT(AttackRegion);

void AttackRegion::Initialize(Unit* owner, const WeaponData& weapon, float power) {
    if (!owner) {
        ResourceManager::ReleaseAtTime(&Owner(), HARMLESS_SECONDS);
        return;
    }
    _payload = Payload(owner, weapon, power);

    const float radius = weapon._bombRange * StarBonus::RegionSize(weapon, _payload.star);
    Owner().SetLocalScale(Owner().LocalScale() * (radius / DRAWN_RADIUS));
    // Each star above the base adds a second: a region time of 4 with two extra stars lasts 6.
    const auto extraSeconds = static_cast<float>(_payload.star - StarBonus::BASE_STAR);
    ResourceManager::ReleaseAtTime(&Owner(), weapon._regionTime + extraSeconds);

    Trigger& trigger = Owner().GetOrAdd<Trigger>();
    trigger.SetRadius(DRAWN_RADIUS);
    trigger.SetMask(Unit::EnemyLayers(_payload.team));
    trigger.SetListener([this](const Collider& other, Vec3) {
        // Once hidden, the payload has no weapon, and delivering would dereference null.
        if (!_payload.weapon) return;
        if (Unit* enemy = _payload.FindEnemy(other.Owner())) _payload.Deliver(*enemy);
    });
}
