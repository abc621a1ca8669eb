/*
 * Stretches the widget over the part of the screen inside the safe area, and lays it out again
 * when that area changes.
 */
#include "core/fitting/SafeAreaController.h"

#include "platform/services/Device.h"
#include "platform/template/Binder.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(SafeAreaController);

void SafeAreaController::Bind(Binder& bind) {
    BIND_VALUE(_enableMinX);
    BIND_VALUE(_enableMinY);
    BIND_VALUE(_enableMaxX);
    BIND_VALUE(_enableMaxY);
}

void SafeAreaController::Start() {
    Apply();
}

void SafeAreaController::Update() {
    if (Device::Facts().SafeArea() != _safeArea) Apply();
}

void SafeAreaController::Apply() {
    _safeArea = Device::Facts().SafeArea();
    const Vec2 screen = Device::Facts().ScreenSize();
    // Pixels become fractions of the screen: a safe area starting at 100 on a width of 2000 gives
    // 0.05. An edge that is switched off stays at 0 or 1.
    const float left = _enableMinX ? _safeArea.x / screen.x : 0;
    const float right = _enableMaxX ? _safeArea.Right() / screen.x : 1;
    const float top = _enableMaxY ? _safeArea.y / screen.y : 0;
    const float bottom = _enableMinY ? _safeArea.Bottom() / screen.y : 1;

    LayoutRules& rules = Owner().Get<Widget>()->EditRules();
    rules.anchor = Anchor{Align::STRETCH, Align::STRETCH};
    rules.region = {left, top, right - left, bottom - top};
}
