#pragma once

#include "platform/template/Handler.h"
#include "platform/ui/input/PointerListener.h"
#include "platform/ui/widgets/Text.h"

// One line that the player types into, directly or through an input method. Read and set it as any `Text`.
// `change` gets the text after each edit, `submit` at the enter key. A tap elsewhere ends the typing.
class InputField : public Text, public PointerListener {
public:
    InputField();
    void Bind(Binder& bind) override;

    // In characters; 0 for none.
    void SetLimit(int limit) { _limit = limit; }

    bool IsFocused() const { return _focused; }
    void Focus();
    void Unfocus();

    bool IsCutOff() override { return false; }
    std::vector<const Handler*> Handlers() const override { return {&_change, &_submit}; }

protected:
    void OnHide() override;
    float ContentWidth() override { return 0; }
    float ContentHeight(float width) override;
    void Paint(Brush& brush) override;

private:
    void Update() override;
    void OnPointerDown(Vec2 pixel) override;

    void Edit();
    float WidthOf(std::string_view text) const;

    int _limit = 0;
    bool _focused = false;
    size_t _caret = 0;  // In bytes.
    float _scroll = 0;
    double _lastEdit = 0;
    Color _focusColor;
    Object* _placeholder = nullptr;
    Handler _change, _submit;
};
