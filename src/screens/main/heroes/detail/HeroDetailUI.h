/*
 * Keeps the chosen kind and star, the two holds and the widgets bound from the template.
 * Initialize must come first, as the handlers and redraws read _data. Each press handler starts a
 * hold that the matching release handler ends.
 */
#pragma once

#include <array>

#include "core/Enums.h"
#include "core/widgets/HoldRepeat.h"
#include "screens/common/FullScreenPopup.h"
#include "screens/main/heroes/HeroGrowth.h"

// Pointers need only these declarations, while HeroGrowth.h is included in full because its counts
// size the arrays below.
class HeroPortrait;
class HeroProfile;
class HeroStatSheet;
class Image;
class ReinforceSlot;
class Text;
class Toggle;

// One special kind at one of its stars: where the player levels, reinforces, locks, resets and evolves it.
class HeroDetailUI : public FullScreenPopup {
public:
    void Bind(Binder& bind) override;
    void Close() override;

    void Initialize(const HeroData& data, int star);
    // Each redraws: everything, the stats at the shown star, the tabs' badges.
    void ResetData();
    void ResetStat();
    void ResetNew();

    void OnClickedIcon(int star);
    void EvolutionTab();
    void ReinforcementTab();
    void InfoClick();
    void LockToggle(bool locked);

    void LevelUp();
    void OnClickedDownLevel();
    void OnClickedUpLevel() { _levelHold.End(); }
    void Reinforcement(int slot);
    void OnClickedDownRein(int slot);
    void OnClickedUpRein() { _reinHold.End(); }
    void ResetHero();
    void Evolution();

private:
    // One widget for each star; index 0 belongs to FIRST_STAR.
    template <class T>
    using ForEachStar = std::array<T*, HeroGrowth::STAR_COUNT>;

    void ShowTab(const Object* tab);
    void ShowLock(bool locked);
    void DrawCopies();
    void DrawReinforcement();
    // Concerns the shown star only.
    bool HasCopiesToEvolve() const;
    void ExplainEvolution();
    void Evolve();

    // Not owned. It stays null if the first Initialize finds no record of the kind and closes.
    const HeroData* _data = nullptr;
    int _star = HeroGrowth::FIRST_STAR;
    // Two separate holds, so ending one leaves the other alone.
    HoldRepeat _levelHold;
    HoldRepeat _reinHold;

    HeroProfile* _profile = nullptr;
    HeroStatSheet* _stats = nullptr;
    Image* _currentStarImg = nullptr;
    Toggle* _lockToggle = nullptr;
    Image* _lockImg = nullptr;
    Text* _levelTxt = nullptr;
    Text* _powerValue = nullptr;
    Text* _moneyValue = nullptr;

    // Both arrays follow the order of the tabs: 0 is evolution, 1 is reinforcement.
    std::array<Image*, 2> _tabImg{};
    std::array<Object*, 2> _newImg{};

    Object* _evolutionTab = nullptr;
    ForEachStar<HeroPortrait> _copyIcon{};
    ForEachStar<Text> _count{};
    ForEachStar<Object> _select{};
    Text* _evolutionMoney = nullptr;

    Object* _reinforcementTab = nullptr;
    EnumArray<ATTRIBUTE_TYPE, Text*> _stoneCount{};
    Text* _reinforceCount = nullptr;
    std::array<ReinforceSlot*, HeroGrowth::SLOT_COUNT> _slots{};
};
