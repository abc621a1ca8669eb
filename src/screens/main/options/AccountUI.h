#pragma once

#include "core/popups/PopupBase.h"

// Ties the account to one of the social login provider.
class AccountUI : public PopupBase {
public:
    void Bind(Binder& bind) override;

    void Facebook();
};
