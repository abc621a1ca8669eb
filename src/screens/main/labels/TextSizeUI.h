#pragma once

#include "platform/scene/Object.h"

// Keeps the text that it sits on exactly as wide as its words.
class TextSizeUI : public Component {
private:
    void Update() override;
};
