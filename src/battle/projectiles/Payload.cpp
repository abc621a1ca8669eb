/*
 * Records who shot, with what and how hard, and later applies that to a unit. The weapon's
 * _dotTime decides whether Deliver hurts at once or starts damage over time.
 */
#include "battle/projectiles/Payload.h"

#include "battle/field/Effects.h"
#include "battle/units/Hero.h"
#include "battle/units/StarBonus.h"
#include "core/data/UnitRecords.h"

Payload::Payload(Unit* shooter, const WeaponData& weaponData, float hitPower)
    : owner(shooter), weapon(&weaponData), power(hitPower), star(StarBonus::BASE_STAR) {
    // Without a shooter the team keeps its HERO default, and a shooter that is no Hero keeps the
    // base star.
    if (shooter) team = shooter->GetTeam();
    if (const auto* hero = dynamic_cast<const Hero*>(shooter)) star = hero->GetStar();
}

bool Payload::IsOverTime() const {
    return weapon->_dotTime > 0;
}

Unit* Payload::FindEnemy(const Object& object) const {
    Unit* unit = Unit::Of(object);
    return unit && unit->IsLive() && unit->GetTeam() != team ? unit : nullptr;
}

void Payload::Deliver(Unit& unit, float extraDotSeconds) const {
    if (!unit.IsLive()) return;
    if (IsOverTime()) {
        // The extra seconds lengthen only this branch; an immediate hit ignores them.
        unit.AddDotDamage({owner, power, weapon->_slow, weapon->_dotTime + extraDotSeconds, weapon->_damage,
                           weapon->_dotSound});
    } else {
        Effects::Show(weapon->_damage, unit.Position() + Unit::CHEST);
        unit.Damage(owner.Get(), power, false);
    }
}
