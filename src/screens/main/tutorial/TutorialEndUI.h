#pragma once

#include "core/popups/PopupBase.h"

// The tutorial's closing screen. Closing it completes the tutorial and hands out the parting gift.
class TutorialEndUI : public PopupBase {
public:
    void Close() override;

private:
    void OnShow() override;
    void OnHide() override;
};
