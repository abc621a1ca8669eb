/*
 * Writes the reward as plain digits and, on OK, loads the lobby scene directly, without first
 * returning itself to the pool.
 */
#include "core/popups/ResultUI.h"

#include "platform/scene/Scenes.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"

REGISTER_COMPONENT(ResultUI);

void ResultUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_title);
    BIND_FIELD(_reward);
    BIND_HANDLER(OnClickOK);
}

void ResultUI::Initialize(int /*rank*/, int reward) {
    _reward->SetText(std::to_string(reward));
}

void ResultUI::OnClickOK() {
    Scenes::Load("LobbyScene");
}
