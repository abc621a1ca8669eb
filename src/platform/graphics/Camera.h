#pragma once

#include <optional>

#include "platform/math/Rect.h"
#include "platform/render/Texture.h"
#include "platform/scene/Object.h"

// Looks along its object's forward axis. The main camera fills the screen; any other draws into its target,
// a `Texture::ForCamera`, which stays transparent where it sees nothing. A camera is off while it is hidden
// or disabled.
//
//     <Camera main="true" position="0 27 -46" rotation="28 0 0" fieldOfView="25"/>
//     <Camera sees="preview" fieldOfView="20"/>
class Camera : public Component {
public:
    // Both are null while no such camera is on.
    static Camera* Main();
    static Camera* Drawing(const Texture& target);

    // Vertical, in degrees. On a screen narrower than 9:16 the main camera opens further, so that the field
    // keeps its width.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    // An object of the default layer counts as being of its parent's layer.
    LayerMask Mask() const { return _mask; }
    void SetMask(LayerMask mask) { _mask = mask; }

    const TexturePtr& Target() const { return _target; }
    void SetTarget(TexturePtr target) { _target = std::move(target); }

    // Screen points are pixels from the top left of the screen, or of the target.
    Vec2 ViewSize() const;
    Ray ScreenPointToRay(Vec2 point) const;
    // None for a point behind the camera.
    std::optional<Vec2> WorldToScreen(Vec3 point) const;
    // The box on the screen around the shapes that show on and below `root`. None when none shows or one
    // reaches behind the camera.
    std::optional<Rect> ScreenBox(const Object& root) const;
    // How many pixels one unit of the world covers at that point; 0 behind the camera.
    float PixelsPerUnit(Vec3 point) const;

    // The pixels that a unit covers one unit in front of the camera.
    float FocalLength() const;
    // From the world to the camera's own frame.
    Affine View() const;

    void Bind(Binder& bind) override;

private:
    void OnShow() override;
    void OnHide() override;

    bool _main = false;
    float _fieldOfView = 25;
    LayerMask _mask = ALL_LAYERS & ~MaskOf(Layer::PREVIEW, Layer::CUTSCENE);
    TexturePtr _target;
};
