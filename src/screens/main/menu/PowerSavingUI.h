#pragma once

#include "core/popups/PopupBase.h"

class Text;

// A dark screen for a game that is left running. The battle goes on behind it, but is not drawn.
class PowerSavingUI : public PopupBase {
public:
    void Bind(Binder& bind) override;

private:
    void OnShow() override;
    void OnHide() override;
    void Update() override;

    Text* _bestTxt = nullptr;
    Text* _stageTxt = nullptr;
    Text* _progressTxt = nullptr;
};
