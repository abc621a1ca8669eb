/*
 * Leads from the shortage notice to the soul exchange, passing on the stored callback, and then
 * closes itself.
 */
#include "screens/main/heroes/evolution/SoulChargeUI.h"

#include "core/popups/PopupManager.h"
#include "platform/template/Binder.h"
#include "screens/main/heroes/evolution/SoulChangeUI.h"

REGISTER_COMPONENT(SoulChargeUI);

void SoulChargeUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_HANDLER(ClickCharge);
}

void SoulChargeUI::ClickCharge() {
    PopupManager::Popup<SoulChangeUI>("UI/SoulChangeUI")->Initialize(_callback);
    Close();
}
