#pragma once

#include "platform/scene/Object.h"
#include "platform/ui/input/PointerListener.h"

// Sits on the image of a preview slot and lets the player turn the slot's model with a finger. In a template
// it is the part <ModelView field="_img" index="0"/>.
class PreviewControl : public Component, public PointerListener {
public:
    void OnClickDownPreview();
    void OnClickUpPreview() { _rot = false; }

    void Bind(Binder& bind) override;

private:
    void OnPointerDown(Vec2) override { OnClickDownPreview(); }
    void OnPointerUp(Vec2) override { OnClickUpPreview(); }
    void OnHide() override { _rot = false; }
    void Update() override;

    int _index = 0;
    bool _rot = false;
    Vec2 _screenPos;
    Quat _originRot;
};
