/*
 * Turns its object again on every update, so it follows a moving camera.
 */
#include "core/fitting/CameraFacingBillboard.h"

#include "platform/graphics/Camera.h"
#include "platform/template/Binder.h"

REGISTER_COMPONENT(CameraFacingBillboard);

void CameraFacingBillboard::OnShow() {
    Face();
}

void CameraFacingBillboard::Update() {
    Face();
}

void CameraFacingBillboard::Face() {
    // Without a main camera the object keeps its last rotation.
    if (const Camera* camera = Camera::Main()) {
        Owner().LookAt(Owner().Position() + camera->Owner().Forward(), camera->Owner().Up());
    }
}
