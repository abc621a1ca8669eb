/*
 * Declares the popup for one normal kind. Initialize must run before ResetStat or LevelUp, as both
 * read _data.
 */
#pragma once

#include "core/widgets/HoldRepeat.h"
#include "screens/common/FullScreenPopup.h"

class HeroProfile;
class HeroStatSheet;
class Text;
struct HeroData;

// One normal kind, with its stats and its level-up.
class NormalDetailUI : public FullScreenPopup {
public:
    void Bind(Binder& bind) override;
    void Close() override;

    void Initialize(const HeroData& data);
    // The level passed in is only printed; the stats come from the stored kind.
    void ResetStat(int level);

    void InfoClick();
    void LevelUp();
    void OnClickedDownLevel();
    void OnClickedUpLevel() { _hold.End(); }

private:
    // Not owned, and null until Initialize.
    const HeroData* _data = nullptr;
    HoldRepeat _hold;

    HeroProfile* _profile = nullptr;
    HeroStatSheet* _stats = nullptr;
    Text* _levelTxt = nullptr;
    Text* _powerTxt = nullptr;
    Text* _valueTxt = nullptr;
};
