#pragma once

#include "core/popups/PopupBase.h"

class InputField;

// Changes the name that the rankings show.
class NicknameUI : public PopupBase {
public:
    void Bind(Binder& bind) override;

    // The callback gets true once the name has changed.
    void Initialize(PopupCallback callback);
    void Change();

private:
    InputField* _nickname = nullptr;
    PopupCallback _callback;
};
