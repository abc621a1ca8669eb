/*
 * Chooses whether the canvas scales by width or by height, and chooses again when the screen size
 * changes.
 */
#include "core/fitting/PadSizeUI.h"

#include "platform/services/Device.h"
#include "platform/template/Binder.h"
#include "platform/ui/Canvas.h"

REGISTER_COMPONENT(PadSizeUI);

namespace {

constexpr float TARGET_RATE = Canvas::REFERENCE_SIZE.x / Canvas::REFERENCE_SIZE.y;

}  // namespace

void PadSizeUI::OnCreate() {
    _canvas = Owner().Get<Canvas>();
    Check();
}

void PadSizeUI::OnShow() {
    Check();
}

void PadSizeUI::Update() {
    if (Device::Facts().ScreenSize() != _checkedFor) Check();
}

void PadSizeUI::Check() {
    _checkedFor = Device::Facts().ScreenSize();
    const Vec2 size = _canvas->DisplaySize();
    // 0 matches the width, for displays narrower than the reference; 1 matches the height.
    _canvas->SetMatch(size.x / size.y < TARGET_RATE ? 0 : 1);
}
