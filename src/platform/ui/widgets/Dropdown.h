#pragma once

#include "platform/ui/widgets/Button.h"

class Text;

// A button that shows one of several options and opens a list of them all. `change` gets the index of a
// newly picked one. Its looks are the parts DropdownFace, DropdownList and DropdownItem.
class Dropdown : public Button {
public:
    void Bind(Binder& bind) override;

    const std::vector<std::string>& Options() const { return _options; }
    // Keeps the value if there is still such an option.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    // Calls no handler.
    void SetValue(int value);
    // As the player's pick does.
    void Select(int value);
    // For components beside it; they hear of a change before the template's handler.
    void AddChangeListener(std::function<void()> listener) { _listeners.push_back(std::move(listener)); }

    void CloseList();

    std::vector<const Handler*> Handlers() const override { return {&_change}; }

protected:
    void OnCreate() override;
    void OnHide() override;
    void OnClicked() override;

private:
    void FillList(Widget& panel);
    void PlaceList(Widget& panel);

    std::vector<std::string> _options;
    int _value = 0;
    Text* _label = nullptr;
    Object* _list = nullptr;
    Handler _change;
    std::vector<std::function<void()>> _listeners;
};
