#pragma once

#include "platform/scene/Object.h"

class Widget;

// The hand that points at the button which the tutorial wants pressed next.
class TutorialFingureUI : public Component {
public:
    // On the middle of the button. Null leaves it where it is.
    void SetPosition(Widget* button);

    void Bind(Binder& bind) override;

private:
    Widget* _fingure = nullptr;
};
