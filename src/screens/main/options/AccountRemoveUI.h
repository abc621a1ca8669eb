#pragma once

#include "core/popups/PopupBase.h"

class Button;
class InputField;

// Deletes the account for good, once the player has typed a phrase that nobody types by accident.
class AccountRemoveUI : public PopupBase {
public:
    void Bind(Binder& bind) override;

    void OnTyped();
    void OK();

private:
    void OnShow() override;

    InputField* _code = nullptr;
    Button* _okButton = nullptr;
};
