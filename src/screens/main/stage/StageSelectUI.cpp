/*
 * Opens the element chart through the general OkCancelUI popup, with no callback, so closing it
 * reports nothing back here.
 */
#include "screens/main/stage/StageSelectUI.h"

#include "core/popups/OkCancelUI.h"
#include "core/popups/PopupManager.h"
#include "platform/template/Binder.h"

REGISTER_COMPONENT(StageSelectUI);

void StageSelectUI::Bind(Binder& bind) {
    BIND_HANDLER(ViewAttributeLink);
}

void StageSelectUI::ViewAttributeLink() {
    PopupManager::Popup<OkCancelUI>("UI/SynastryUI", true)->Initialize("", {});
}
