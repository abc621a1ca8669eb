#pragma once

#include "core/popups/PopupBase.h"

class Text;

// Counts down to the next return that is allowed.
class ResetFailUI : public PopupBase {
public:
    void Bind(Binder& bind) override;

private:
    void OnShow() override { Update(); }
    void Update() override;

    Text* _text = nullptr;
};
