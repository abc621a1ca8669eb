#pragma once

#include "core/widgets/CellList.h"
#include "screens/common/BannerPopup.h"
#include "screens/economy/mail/MailCellUI.h"

// The mailbox, where the packages' daily deliveries wait to be claimed.
class MailUI : public BannerPopup {
public:
    void Bind(Binder& bind) override;

    void Clear() { _cells.Clear(); }
    // Takes the row of a claimed mail off the list.
    void Remove(MailCellUI& cell);

private:
    void OnOpened() override;

    Object* _root = nullptr;
    Object* _empty = nullptr;
    CellList<MailCellUI> _cells{"UI/MailCellUI"};
};
