#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/input/PointerListener.h"

// Clicks when a finger comes down on its object, unless that has a button which is switched off or refuses
// the press. `clip` names another sound.
class UIButtonSound : public Component, public PointerListener {
public:
    void Bind(Binder& bind) override;

protected:
    void Play() const;

private:
    void OnPointerDown(Vec2 pixel) override;

    std::string _clip = "Sound/click";
};

// The same for a drop-down, which clicks again when another option is picked.
class UIDropdownSound : public UIButtonSound {
public:
    void ValueChanged() const { Play(); }

private:
    void OnCreate() override;
};
