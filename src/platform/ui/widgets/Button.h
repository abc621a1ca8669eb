#pragma once

#include "platform/template/Handler.h"
#include "platform/ui/Widget.h"
#include "platform/ui/input/PointerListener.h"

// A container that can be pressed, with the events `click`, `down` and `up`. It sinks onto its lip under the
// finger. One that is not interactable turns grey and swallows the press.
class Button : public Widget, public PointerListener {
public:
    Button();
    void Bind(Binder& bind) override;

    bool IsInteractable() const override { return _interactable; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return _pressed; }

    // Does what a tap does, if it is interactable.
    void Click();
    // For buttons that code makes; it replaces the template's `click`.
    void SetOnClick(std::function<void()> action, std::string name = {});

    std::string Caption() const override;
    std::vector<const Handler*> Handlers() const override { return {&_click, &_down, &_up}; }

protected:
    virtual void OnClicked() { _click(); }
    virtual Background CurrentBackground() const { return _background; }

    void OnHide() override;
    void Paint(Brush& brush) override;

private:
    void OnPointerDown(Vec2 pixel) override;
    void OnPointerUp(Vec2 pixel) override;
    void OnPointerClick(Vec2 pixel) override;
    void Release();
    void Disarm();

    Handler _click, _down, _up;
    bool _interactable = true;
    bool _pressed = false;
    bool _armed = false;  // It has shown, and been interactable, ever since the finger came down.
    std::optional<Color> _disabledBackground;
};
