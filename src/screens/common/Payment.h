#pragma once

#include "core/popups/PopupManager.h"
#include "platform/base/EnumNames.h"
#include "state/UserManager.h"

// Spends the price, or spends nothing and tells the player which currency is short.
inline bool PayOrTell(MONEY_TYPE type, int price) {
    if (UserManager::UseMoney(type, price)) return true;
    PopupManager::OKPopup(LowerEnumName(type) + "_empty");
    return false;
}
