/*
 * Asks a question and reports the answer once the box has faded away. OK, Cancel and `Close` all
 * end in `Answer`, which runs the fade out, returns the box to its pool and only then calls back.
 */
#include "core/popups/OkCancelUI.h"

#include "core/CoreHooks.h"
#include "core/text/StringManager.h"
#include "platform/scene/Input.h"
#include "platform/template/Binder.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/widgets/Text.h"

REGISTER_COMPONENT(OkCancelUI);

void OkCancelUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_OPTIONAL_FIELD(_msgText);
    BIND_HANDLER(OnClickOK);
    BIND_HANDLER(OnClickCancel);
    BIND_HANDLER(OnClickBackground);
    BIND_HANDLER(Moregame);
}

void OkCancelUI::Initialize(std::string_view msg, PopupCallback callback) {
    _callback = std::move(callback);
    SetMsg(StringManager::GetString(msg));
    _fadeIn = Run(OpenFadeAnimation(0, {}));
}

void OkCancelUI::SetMsg(std::string_view msg) {
    if (_msgText) _msgText->SetText(msg);
}

void OkCancelUI::OnClickOK() {
    Answer(true);
}

void OkCancelUI::OnClickCancel() {
    Answer(false);
}

void OkCancelUI::Close() {
    OnClickCancel();
}

void OkCancelUI::OnClickBackground() {
    Input::Reset();
}

void OkCancelUI::Moregame() {
    CoreHooks::Get().ShowMoreGames();
}

void OkCancelUI::Answer(bool ok) {
    Input::Reset();
    // The first answer stands: a Cancel tapped while the box fades out after OK is dropped.
    if (IsRunning(_fadeOut)) return;

    // Both fades write the same alpha, so they must not run together.
    Stop(_fadeIn);
    _fadeOut = Run(CloseFadeAnimation([this, ok] {
        const PopupCallback callback = std::exchange(_callback, {});
        PopupBase::Close();
        // The fade out ends with the box invisible, and a later showing may not begin with a fade
        // in.
        Group().SetAlpha(1);
        if (callback) callback(ok);
    }));
}
