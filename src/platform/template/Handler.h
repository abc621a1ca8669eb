#pragma once

#include <functional>
#include <string>
#include <string_view>

// What a control calls when something happens to it: `click="OnClickedTab(2)"` in its template.
class Handler {
public:
    using Call = std::function<void(std::string_view value)>;

    Handler() = default;
    Handler(std::string name, Call call) : _name(std::move(name)), _call(std::move(call)) {}

    // `value` is the control's own ("true", "3", the typed text), for a handler that takes an argument which
    // the template does not give.
    void operator()(std::string_view value = {}) const {
        if (_call) _call(value);
    }

    explicit operator bool() const { return static_cast<bool>(_call); }
    // As "ShopUI::OnClickedTab(2)".
    const std::string& Name() const { return _name; }

private:
    std::string _name;
    Call _call;
};
