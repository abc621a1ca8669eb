/*
 * Edits one line of UTF-8 text while the field has the focus. Update first drops the focus if a
 * press landed elsewhere, then lets Edit apply typed text and keys, and last shows or hides the
 * placeholder. Edit works on a copy and stores it once, so `change` is called at most once per
 * Edit, and `submit` after it. The caret is a byte offset, which Edit and Paint put back on a
 * character boundary before they use it. What an input method is composing is spliced in for
 * painting and never stored by that.
 */
#include "platform/ui/widgets/InputField.h"

#include "platform/scene/Input.h"
#include "platform/scene/Time.h"
#include "platform/services/Device.h"
#include "platform/template/Binder.h"
#include "platform/ui/Brush.h"
#include "platform/ui/Ui.h"

REGISTER_COMPONENT(InputField);

namespace {

constexpr float CARET_WIDTH = 3;
constexpr double BLINK_SECONDS = 1;

// The text is UTF-8, and the caret moves by whole characters.
bool StartsCharacter(char byte) {
    // Bytes of the form 10xxxxxx continue a character. Of the two bytes of "é", C3 and A9, the
    // first alone counts as a start.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// In "aé", 1 leads to 3; the end of the text leads to itself.
size_t NextCharacter(std::string_view text, size_t at) {
    if (at < text.size()) ++at;
    while (at < text.size() && !StartsCharacter(text[at])) ++at;
    return at;
}

size_t PreviousCharacter(std::string_view text, size_t at) {
    if (at > 0) --at;
    while (at > 0 && !StartsCharacter(text[at])) --at;
    return at;
}

// The nearest place between two characters; code may have replaced the text under the caret.
size_t ValidCaret(std::string_view text, size_t at) {
    if (at >= text.size()) return text.size();
    return StartsCharacter(text[at]) ? at : PreviousCharacter(text, at);
}

}  // namespace

InputField::InputField() {
    _touch = Touch::BLOCK;
}

void InputField::Bind(Binder& bind) {
    Text::Bind(bind);
    SetRich(false);
    BIND_VALUE(_limit);
    BIND_OPTIONAL_FIELD(_placeholder);
    bind.Value("focus-color", _focusColor);
    bind.Event("change", _change);
    bind.Event("submit", _submit);
}

void InputField::Focus() {
    // A hidden field leaves `_focused` alone, and one that already has the focus keeps its caret
    // and does not start text input again.
    if (!IsShown() || std::exchange(_focused, true)) return;
    _caret = GetText().size();
    _lastEdit = Time::UnscaledNow();
    Device::Get().StartTextInput(ScreenRect());
}

void InputField::Unfocus() {
    // Text input is stopped just when this field had the focus, so hiding an idle field does not
    // cut off another one.
    if (std::exchange(_focused, false)) Device::Get().StopTextInput();
}

void InputField::OnHide() {
    Unfocus();
}

void InputField::OnPointerDown(Vec2 pixel) {
    Focus();
    const std::string_view text = GetText();
    // From pixels to a place along the text: pixel 340, with the field at 100, scale 2, content at
    // 10 and a scroll of 30, gives 120 - 10 + 30 = 140.
    const float x = (pixel.x - ScreenRect().x) / ScreenTransform().Scale() - ContentRect().x + _scroll;
    _caret = 0;
    while (_caret < text.size()) {
        const size_t next = NextCharacter(text, _caret);
        // The middle of a character decides: for one that spans 20 to 30, a tap at 24 puts the
        // caret before it and one at 26 after it.
        if (x < (WidthOf(text.substr(0, _caret)) + WidthOf(text.substr(0, next))) / 2) break;
        _caret = next;
    }
}

void InputField::Update() {
    // Comes before Edit, so that keys of the same frame no longer reach a field the player has
    // left.
    if (_focused && Input::WasPressed() && Ui::HitTest(Input::Pointer()) != this) Unfocus();
    if (_focused) Edit();
    if (_placeholder)
        _placeholder->SetActive(GetText().empty() && (!_focused || Input::Composition().empty()));
}

void InputField::Edit() {
    std::string text = GetText();
    _caret = ValidCaret(text, _caret);

    const std::string_view typed = Input::TypedText();
    for (size_t at = 0; at < typed.size(); at = NextCharacter(typed, at)) {
        const std::string_view character = typed.substr(at, NextCharacter(typed, at) - at);
        // Counts characters, not bytes, and anew for each one: with a limit of 5 and three there,
        // typing "abcd" adds "ab".
        const bool isFull = _limit > 0 && std::ranges::count_if(text, StartsCharacter) >= _limit;
        // Control characters such as tab and newline are dropped, which keeps the text on one
        // line.
        if (isFull || static_cast<unsigned char>(character[0]) < ' ') continue;
        text.insert(_caret, character);
        _caret += character.size();
    }

    // While an input method composes, the keys are its own.
    const std::vector<Key> keys = Input::Composition().empty() ? Input::Keys() : std::vector<Key>();
    for (const Key key : keys) {
        // Worked out anew for each key, as an earlier one may have moved the caret or shortened
        // the text. At the ends they equal the caret, so erasing there removes nothing.
        const size_t before = PreviousCharacter(text, _caret);
        const size_t after = NextCharacter(text, _caret);
        switch (key) {
            case Key::LEFT: _caret = before; break;
            case Key::RIGHT: _caret = after; break;
            case Key::HOME: _caret = 0; break;
            case Key::END: _caret = text.size(); break;
            case Key::DELETE: text.erase(_caret, after - _caret); break;
            case Key::BACKSPACE:
                text.erase(before, _caret - before);
                _caret = before;
                break;
            // This just ends the focus; `submit` waits until the text is stored and `change` has
            // run.
            case Key::ENTER: Unfocus(); break;
            case Key::BACK: break;
        }
    }

    // Restarts the blinking, so the caret stays visible while the player types or moves it.
    if (!typed.empty() || !keys.empty()) _lastEdit = Time::UnscaledNow();
    // A letter typed and erased in the same frame is no change.
    if (text != GetText()) {
        SetText(text);
        _change(text);
    }
    // Passes the local copy, so `submit` gets the entered text even if the `change` handler has
    // emptied the field. Several enters in one frame submit once.
    if (std::ranges::count(keys, Key::ENTER) > 0) _submit(text);
}

float InputField::WidthOf(std::string_view text) const {
    return ShapeLine(text)->size.x;
}

float InputField::ContentHeight(float) {
    // The height of an empty line, so the field does not resize with its text.
    return ShapeLine({})->size.y;
}

void InputField::Paint(Brush& brush) {
    Background background = _background;
    if (_focused) background.borderColor = _focusColor;
    brush.Plate(LocalRect(), background);

    const std::string_view text = GetText();
    const std::string head(text.substr(0, ValidCaret(text, _caret)));
    const std::string composed = _focused ? Input::Composition() : "";
    const ShapedTextPtr line = ShapeLine(head + composed + std::string(text.substr(head.size())));
    const float composedFrom = WidthOf(head);
    const float caret = WidthOf(head + composed);

    // A long text slides so that the caret stays in sight.
    const Rect room = ContentRect();
    // Keeps room for the caret behind the last character.
    const float visible = std::max(0.0f, room.width - CARET_WIDTH);
    // With 200 visible and the caret at 260, a scroll of 0 becomes 60. Without focus the text
    // shows from its start.
    _scroll = _focused ? std::clamp(_scroll, caret - visible, caret) : 0;
    // When the text gets shorter, this draws it back so that no needless gap stays at its end.
    _scroll = std::clamp(_scroll, 0.0f, std::max(0.0f, line->size.x - visible));

    Brush inner = brush;
    // Cuts the text at the padding sideways but at the field's full height, and keeps within the
    // clip already in force.
    inner.clip = brush.clip.Intersect(brush.transform.Bounds({room.x, 0, room.width, LocalRect().height}));
    const Vec2 start{room.x - _scroll, room.Center().y - line->size.y / 2};
    PaintText(inner, line, start);
    if (!composed.empty()) {
        // Underlines the part that is still being composed.
        inner.Fill({start.x + composedFrom, start.y + line->size.y, caret - composedFrom, CARET_WIDTH}, 0,
                   _focusColor);
    }
    // The caret shows in the first half of each period: 0.3 seconds after an edit it is there, at
    // 0.7 it is not.
    if (_focused && std::fmod(Time::UnscaledNow() - _lastEdit, BLINK_SECONDS) < BLINK_SECONDS / 2) {
        inner.Fill({start.x + caret, start.y, CARET_WIDTH, line->size.y}, 0, _focusColor);
    }
}
