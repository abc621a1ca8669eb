/*
 * Rewrites the remaining reset time on each Update, which OnShow also calls so that the text is
 * filled as soon as the popup appears.
 */
#include "screens/economy/reset/ResetFailUI.h"

#include "core/Util.h"
#include "core/text/StringManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"
#include "state/UserManager.h"

REGISTER_COMPONENT(ResetFailUI);

void ResetFailUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_text);
}

void ResetFailUI::Update() {
    _text->SetText(
        StringManager::Format("stage_reset_time", Util::TimeToStringMS(UserManager::RemainResetTime())));
}
