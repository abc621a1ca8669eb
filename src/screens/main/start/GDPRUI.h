#pragma once

#include "core/popups/PopupBase.h"

// Says what data the game keeps and asks for the player's consent: once at the start, and again from the
// options, where it can be withdrawn.
class GDPRUI : public PopupBase {
public:
    static bool HasConsent();
    static void SetConsent(bool consent);

    void Bind(Binder& bind) override;

    // The callback gets true for consent, and false when the screen is closed without it.
    void Initialize(PopupCallback callback) { _callback = std::move(callback); }

    void OK();
    void Close() override;
    // Asks whether to withdraw, and starts the game anew if so.
    void Cancel();
    void ShowTerm();

private:
    void OnShow() override;
    void Answer(bool consent);

    PopupCallback _callback;
    Object* _termButton = nullptr;
    // The start waits for this screen's answer, so it may not go away without one.
    bool _awaited = false;
};
