#pragma once

#include "core/Callbacks.h"
#include "core/popups/PopupBase.h"

// Says that the soul stones are short, and offers the way to the exchange.
class SoulChargeUI : public PopupBase {
public:
    void Bind(Binder& bind) override;

    // The callback is handed on to the exchange.
    void Initialize(TeamChangeCallback callback) { _callback = std::move(callback); }
    void ClickCharge();

private:
    TeamChangeCallback _callback;
};
