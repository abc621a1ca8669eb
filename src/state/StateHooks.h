#pragma once

#include <string>
#include <vector>

#include "platform/base/Service.h"
#include "platform/math/Vector.h"

// A hero on the battlefield, as the save remembers it.
struct FieldHero {
    std::string _id;
    int _star = 0;
    Vec3 _position{};  // Where it stands, or where it is heading while it drops or walks to its place.
};

// What the player state needs of the battle and the screens above it. Any of these may be called
// while no play scene is open.
class StateHooks : public Service<StateHooks> {
public:
    // Something on show is out of date.
    virtual void OnRefillCountChanged() = 0;
    virtual void OnDashCountChanged() = 0;
    virtual void OnMailArrived() = 0;
    virtual void OnNewSpecialHero() = 0;
    virtual void OnBuffsChanged() = 0;
    virtual void OnBarrierChanged() = 0;

    // Whether the heroes on the battlefield are the player's own field. They are not once the play
    // scene has been torn down, nor in the boss scene; a save then keeps the field it last saw.
    virtual bool IsPlayFieldStanding() = 0;
    // Every hero on the battlefield, in the order of their arrival.
    virtual std::vector<FieldHero> GetFieldHeroes() = 0;
    // Returns every hero on the battlefield to its pool.
    virtual void ReleaseFieldHeroes() = 0;
    // Puts a hero that the collection already counts back on its spot.
    virtual void RestoreHero(const FieldHero& hero) = 0;
    // Adds a copy of this kind to the collection and drops it onto the field.
    virtual void DropNewHero(const std::string& id) = 0;
    // Adds the normal hero of this level to the collection and stands it at `position`.
    virtual void CreateNormalHero(int level, Vec3 position) = 0;
};
