#pragma once

#include <string_view>

#include "core/popups/PopupBase.h"

class Text;

// A message box, and any other screen that asks one question. It answers once for each showing, after it
// has faded out and gone back to its pool, so the callback is free to open the same box again.
class OkCancelUI : public PopupBase {
public:
    void Bind(Binder& bind) override;

    // `msg` is a text's id, or else the text.
    void Initialize(std::string_view msg, PopupCallback callback);
    void SetMsg(std::string_view msg);
    void SetTarget(PopupCallback callback) { _callback = std::move(callback); }

    void OnClickOK();
    void OnClickCancel();
    void OnClickBackground();
    void Moregame();
    void Close() override;

private:
    void Answer(bool ok);

    PopupCallback _callback;
    Text* _msgText = nullptr;
    SequenceId _fadeIn = SequenceId::NONE;
    SequenceId _fadeOut = SequenceId::NONE;
};
