#pragma once

#include "core/widgets/CellList.h"
#include "screens/common/FullScreenPopup.h"
#include "screens/economy/forge/ForgeCellUI.h"

// The forge: the upgrades that change how the game itself works.
class ForgeUI : public TapEndingPopup<FullScreenPopup> {
public:
    void Bind(Binder& bind) override;

    // Lists the upgrades as the player has them now.
    void GemTab();
    void Clear() { _cells.Clear(); }
    void ResetHand();
    void OnClickedAddGem();

private:
    void OnOpened() override;
    void OnClosed() override;

    Object* _root = nullptr;
    Object* _hand = nullptr;
    CellList<ForgeCellUI> _cells{"UI/ForgeCellUI"};
};
