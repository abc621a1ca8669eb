#pragma once

#include "platform/scene/Component.h"

// Keeps its object turned the way that the main camera looks, so that it shows the player its flat side.
class CameraFacingBillboard : public Component {
private:
    void OnShow() override;
    void Update() override;
    void Face();
};
