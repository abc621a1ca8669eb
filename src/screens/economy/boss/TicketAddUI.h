#pragma once

#include "core/popups/PopupBase.h"

class Text;

// Sells one boss ticket for gems, however many the player has.
class TicketAddUI : public PopupBase {
public:
    // It hears of each attempt to buy, and whether that worked.
    void SetCallback(PopupCallback callback);
    void TicketAdd();

    void Bind(Binder& bind) override;

private:
    Text* _gemValue = nullptr;
    PopupCallback _callback;
};
