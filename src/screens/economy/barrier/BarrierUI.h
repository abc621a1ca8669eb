#pragma once

#include <array>

#include "core/widgets/CellList.h"
#include "screens/common/FullScreenPopup.h"
#include "screens/economy/barrier/BarrierCellUI.h"
#include "state/UserManager.h"

class Button;
struct BarrierData;

// The six kinds of barrier: unlocking and upgrading them, choosing the one that stands in front of the
// heroes, and opening the two turret slots.
class BarrierUI : public TapEndingPopup<FullScreenPopup> {
public:
    void Bind(Binder& bind) override;

    void Initialize(BARRIER_TYPE type);
    // These redraw the detail, the list and the turrets' levels.
    void ResetData();
    void ResetChild();
    void ResetAddOnLevel();

    // Buys the next level; the first one unlocks the kind.
    void Upgrade();
    void SetBarrier();
    void OnClickedAddOn(int index);
    void PrevBarrier() { Browse(-1); }
    void NextBarrier() { Browse(1); }
    void OnClickedShopUI();
    void AddMoney();
    void Clear() { _cells.Clear(); }

private:
    template <class T>
    using PerSlot = std::array<T*, UserManager::ADD_ON_SLOTS>;

    void OnOpened() override;

    void Browse(int step);
    bool MayUnlock() const;
    void ShowStrength(int level);
    void ShowButtons(int level);
    void OpenAddOn(int index);

    const BarrierData* _data = nullptr;
    CellList<BarrierCellUI> _cells{"UI/BarrierCellUI"};
    Object* _root = nullptr;

    Image* _preview = nullptr;
    Text* _nameTxt = nullptr;
    Text* _rareTxt = nullptr;
    Text* _infoTxt = nullptr;
    Text* _lvTxt = nullptr;
    Text* _currentHp = nullptr;
    Text* _nextHp = nullptr;
    Text* _currentDefence = nullptr;
    Text* _nextDefence = nullptr;

    Button* _upgradeBtn = nullptr;
    Image* _coinIcon = nullptr;
    Text* _coinValue = nullptr;
    Button* _setBtn = nullptr;
    Text* _setTxt = nullptr;
    Button* _unlock = nullptr;
    Image* _uplockIcon = nullptr;
    Text* _unlockValue = nullptr;
    Object* _terms = nullptr;

    PerSlot<Button> _addOnBtn{};
    PerSlot<Object> _addOnIcon{};
    PerSlot<Text> _addOnLV{};
};
