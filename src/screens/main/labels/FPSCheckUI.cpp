/*
 * Smooths the frame time and shows its inverse as the frame rate.
 */
#include "screens/main/labels/FPSCheckUI.h"

#include "core/text/StringManager.h"
#include "platform/scene/Time.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"

REGISTER_COMPONENT(FPSCheckUI);

void FPSCheckUI::Update() {
    constexpr float SMOOTHING = 0.1f;
    // Each frame moves the average a tenth of the way: from 0, a frame of 0.02 s gives 0.002, so
    // the readout starts at 500 and settles towards 50.
    _deltaTime += (Time::UnscaledDelta() - _deltaTime) * SMOOTHING;
    Owner().Get<Text>()->SetText(Placeholder(1 / _deltaTime).Text());
}
