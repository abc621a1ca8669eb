#pragma once

#include "platform/ui/widgets/Button.h"

// A button that is on or off: a switch, a tick box or a tab. `change` gets the new state; `click` follows it.
// Of the toggles of a screen that share a `group`, one is on, and tapping that one leaves it so.
class Toggle : public Button {
public:
    void Bind(Binder& bind) override;

    bool IsOn() const { return _on; }
    // Calls no handler.
    void SetOn(bool on);
    // Calls `change` if the state changes, as a tap does.
    void SetOnAndNotify(bool on);

    std::vector<const Handler*> Handlers() const override;

protected:
    void OnCreate() override;
    void OnClicked() override;
    Background CurrentBackground() const override;

private:
    void Set(bool on, bool notify);
    void ShowState();

    bool _on = false;
    std::string _group;
    std::optional<Color> _onBackground;
    std::vector<Object*> _whenOn, _whenOff;
    Handler _change;
};
