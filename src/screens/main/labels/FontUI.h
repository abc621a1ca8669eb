#pragma once

#include "platform/scene/Object.h"

// Gives the text that it sits on the display language's font, bold or regular.
class FontUI : public Component {
private:
    void OnShow() override;
};
