/*
 * Shows what a reset gives back and its gem price, and carries out the exchange on a click.
 * Initialize keeps the amounts and the callback, so it must run before ResetClick uses them.
 */
#include "screens/main/heroes/detail/DrinkRestUI.h"

#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/text/StringManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/common/Payment.h"

REGISTER_COMPONENT(DrinkRestUI);

namespace {

int ResetPrice() {
    return DataManager::GetEtcAmount("reset_hero");
}

}  // namespace

void DrinkRestUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_icon);
    BIND_FIELD(_value);
    BIND_FIELD(_coinValue);
    BIND_FIELD(_gemValue);
    BIND_HANDLER(ResetClick);
}

void DrinkRestUI::Initialize(ATTRIBUTE_TYPE type, int money, int stone, PopupCallback callback) {
    _type = type;
    _useMoney = money;
    _useStone = stone;
    _callback = std::move(callback);
    _icon->SetSprite("Image/Icon/drink_" + LowerEnumName(type));
    _value->SetText(StringManager::Format("hero_ui_count", Util::IntToCommaString(stone)));
    _coinValue->SetText(StringManager::Format("hero_ui_count", Util::IntToCommaString(money)));
    _gemValue->SetText(Util::IntToCommaString(ResetPrice()));
}

void DrinkRestUI::ResetClick() {
    // Payment comes first: if it fails, nothing is refunded and the callback is not called.
    if (!PayOrTell(MONEY_TYPE::GEM, ResetPrice())) return;
    UserManager::AddMoney(MONEY_TYPE::COIN, _useMoney);
    UserManager::AddStone(_type, _useStone);
    // Comes last, as the callback may close this popup; by then the coins and stones are already
    // added.
    _callback(true);
}
