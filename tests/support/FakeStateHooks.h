/*
 * Answers the state code's questions about the battlefield from a plain list, and logs its
 * announcements as short words in the order they came. Heroes join the list by being restored,
 * dropped or created, and releasing them empties it. Changes to the list add no notice.
 */
#pragma once

#include <string>
#include <vector>

#include "core/data/DataManager.h"
#include "state/StateHooks.h"
#include "state/UserManager.h"

// A battlefield that is only a list of heroes, under screens that only note what they were told.
class FakeStateHooks : public StateHooks {
public:
    std::vector<FieldHero> heroes;
    // Only what IsPlayFieldStanding answers: the list can still be filled and emptied while it is
    // false.
    bool standing = true;
    std::vector<std::string> notices;

    void OnRefillCountChanged() override { notices.push_back("refill"); }
    void OnDashCountChanged() override { notices.push_back("dash"); }
    void OnMailArrived() override { notices.push_back("mail"); }
    void OnNewSpecialHero() override { notices.push_back("new hero"); }
    void OnBuffsChanged() override { notices.push_back("buffs"); }
    void OnBarrierChanged() override { notices.push_back("barrier"); }

    bool IsPlayFieldStanding() override { return standing; }
    std::vector<FieldHero> GetFieldHeroes() override { return heroes; }
    void ReleaseFieldHeroes() override { heroes.clear(); }
    void RestoreHero(const FieldHero& hero) override { heroes.push_back(hero); }
    void DropNewHero(const std::string& id) override { Create(DataManager::GetHeroData(id), {}); }
    void CreateNormalHero(int level, Vec3 position) override {
        Create(DataManager::GetNormalHeroData(level), position);
    }

private:
    // A new hero goes into the player's collection as well as onto the field, unlike in
    // RestoreHero, which touches the list alone. `kind` must not be null.
    void Create(const HeroData* kind, Vec3 position) {
        UserManager::AddUserHero(kind, kind->_star);
        heroes.push_back({kind->_id, kind->_star, position});
    }
};
