#pragma once

#include "core/widgets/CellList.h"
#include "platform/base/EnumNames.h"
#include "screens/common/FullScreenPopup.h"
#include "screens/economy/energy/EnergyDrinkCellUI.h"

// The player's energy drinks on one shelf for each stat, with what they add up to for each element.
class EnergyDrinkUI : public TapEndingPopup<FullScreenPopup> {
public:
    void Bind(Binder& bind) override;

    void Initialize();
    void Clear() { _cells.Clear(); }
    void ResetHand();
    void AddMoney();

private:
    template <class T>
    using PerStat = EnumArray<UPGRADE_TYPE, T*>;

    void OnOpened() override;
    void FillShelf(UPGRADE_TYPE stat);

    PerStat<Object> _upgradeTrans{}, _emptyObj{};
    PerStat<Text> _normalTxt{}, _blazeTxt{}, _frostTxt{}, _boltTxt{};
    Object* _closeHand = nullptr;
    CellList<EnergyDrinkCellUI> _cells{"UI/EnergyDrinkCellUI"};
};
