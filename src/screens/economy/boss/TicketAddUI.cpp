/*
 * Shows the gem price of a ticket and sells one for each press that can be paid.
 */
#include "screens/economy/boss/TicketAddUI.h"

#include "core/Util.h"
#include "core/data/DataManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"
#include "screens/common/Payment.h"

REGISTER_COMPONENT(TicketAddUI);

namespace {

int Price() {
    return DataManager::GetEtcAmount("ticket_gem");
}

}  // namespace

void TicketAddUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_gemValue);
    BIND_HANDLER(TicketAdd);
}

void TicketAddUI::SetCallback(PopupCallback callback) {
    _callback = std::move(callback);
    _gemValue->SetText(Util::IntToCommaString(Price()));
}

void TicketAddUI::TicketAdd() {
    const bool paid = PayOrTell(MONEY_TYPE::GEM, Price());
    if (paid) UserManager::AddBossCount(1);
    // The callback hears of a failed attempt too, and runs before the popup closes. After a
    // failure the popup stays open for another try.
    if (_callback) _callback(paid);
    if (paid) Close();
}
