/*
 * Sets the input's drag threshold once, when the component is created.
 */
#include "core/fitting/TouchSensitive.h"

#include "platform/scene/Input.h"
#include "platform/services/Device.h"
#include "platform/template/Binder.h"

REGISTER_COMPONENT(TouchSensitive);

namespace {

constexpr float INCH_TO_CM = 2.54f;

}  // namespace

void TouchSensitive::Bind(Binder& bind) {
    BIND_VALUE(_dragThresholdCM);
}

void TouchSensitive::OnCreate() {
    // Centimetres become pixels: 0.5 cm at 254 dpi is 50 before Saturate.
    Input::SetDragThreshold(Saturate(_dragThresholdCM * Device::Facts().dpi / INCH_TO_CM));
}
