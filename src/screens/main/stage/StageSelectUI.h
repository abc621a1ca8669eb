#pragma once

#include "platform/scene/Object.h"

// The choice of a map after a return. The play scene shows it and takes the choice; this is its help button.
class StageSelectUI : public Component {
public:
    // Opens the chart of which element beats which.
    void ViewAttributeLink();

    void Bind(Binder& bind) override;
};
