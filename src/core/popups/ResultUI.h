#pragma once

#include "core/popups/PopupBase.h"

class Text;

// The result of a ranked match. Its button is the only way on: the back key does nothing.
class ResultUI : public PopupBase {
public:
    void Bind(Binder& bind) override;

    void Initialize(int rank, int reward);
    void OnClickOK();
    void Back() override {}

private:
    Text* _title = nullptr;
    Text* _reward = nullptr;
};
