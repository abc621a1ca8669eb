/*
 * Turns a slot's model while a finger holds its image, working out the whole turn from the press
 * each frame, so errors do not add up.
 */
#include "screens/main/preview/PreviewControl.h"

#include <cmath>
#include <numbers>

#include "platform/scene/Input.h"
#include "platform/services/Device.h"
#include "platform/template/Binder.h"
#include "screens/main/preview/Preview.h"

REGISTER_COMPONENT(PreviewControl);

namespace {

// The model turns this many times as far as the finger does, seen from the screen's bottom left corner.
constexpr float GEARING = 20;

}  // namespace

void PreviewControl::Bind(Binder& bind) {
    BIND_VALUE(_index);
}

void PreviewControl::OnClickDownPreview() {
    const Object* model = Preview::GetPreviewModel(_index);
    if (!model) return;
    _originRot = model->LocalRotation();
    _screenPos = Input::Pointer();
    _rot = true;
}

void PreviewControl::Update() {
    Object* model = _rot ? Preview::GetPreviewModel(_index) : nullptr;
    if (!model) return;
    // Both angles use the height of the press, so only sideways movement turns the model. With a
    // height of 1000, moving from x 0 to 100 gives -5.7 degrees, and GEARING makes it about -114.
    const float height = Device::Facts().ScreenSize().y - _screenPos.y;
    const float radians = std::atan2(_screenPos.x, height) - std::atan2(Input::Pointer().x, height);
    const float degrees = radians * 180 / std::numbers::pi_v<float>;
    model->SetLocalRotation(Quat::AngleAxis(GEARING * degrees, Vec3::UP) * _originRot);
}
