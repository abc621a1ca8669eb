#pragma once

#include <vector>

#include "screens/common/FullScreenPopup.h"

class HeroProfile;
class HeroStatSheet;
class ReinforceSlot;
class Text;
struct HeroData;

// A page of the dictionary: one kind as it comes, before any level or reinforcement.
class HeroInfoUI : public FullScreenPopup {
public:
    // A special kind that the player has never owned.
    static bool IsMissing(const HeroData& data);

    void Bind(Binder& bind) override;

    void Initialize(const HeroData& data);
    void InfoClick();

private:
    HeroProfile* _profile = nullptr;
    HeroStatSheet* _stats = nullptr;
    Text* _levelTxt = nullptr;
    std::vector<ReinforceSlot*> _slots;
    // Only on a special kind's page.
    Object* _noReady = nullptr;
};
