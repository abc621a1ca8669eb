/*
 * Shapes a label's text, finds a size at which it fits and paints it. ContentWidth measures the
 * text by itself, while ContentHeight, IsCutOff and Paint go through FittedTo, which wraps and
 * shrinks the text for a given room. FittedTo keeps its last result with the room it was made for,
 * so that repeated frames need no new shaping. Setters that change the shape of the text drop that
 * result through Reshape.
 */
#include "platform/ui/widgets/Text.h"

#include "platform/template/Binder.h"
#include "platform/ui/Brush.h"

REGISTER_COMPONENT(Text);

namespace {

constexpr float SHRINK_STEP = 0.93f;
// A width that went through the layout's arithmetic may come back a hair smaller.
constexpr float WIDTH_TOLERANCE = 0.5f;
// An outline that is right for a title would clog small letters.
constexpr float THICKEST_OUTLINE = 0.125f;

std::string WithoutColorTags(std::string_view text) {
    std::string plain = ReplaceAll(text, "</color>", "");
    // `open` stays put after an erase, because the rest of the text has moved up to it. So
    // "<color=red><color=blue>Hi" loses both tags.
    for (size_t open = 0; (open = plain.find("<color=", open)) != plain.npos;) {
        const size_t close = plain.find('>', open);
        // A tag that is never closed stays in the text and ends the search.
        if (close == plain.npos) break;
        plain.erase(open, close - open + 1);
    }
    return plain;
}

}  // namespace

void Text::Bind(Binder& bind) {
    // First, so that `size` means the letters' and not the rectangle's.
    bind.Parsed("size", [this](std::string_view text) {
        // A size below 18 is refused here, whereas SetFontSize raises it to 18.
        return ParseValue(text, _format.size) && _format.size >= SMALLEST_SIZE;
    });
    Widget::Bind(bind);
    BIND_VALUE(_text);
    BIND_VALUE(_lines);
    BIND_VALUE(_bold);
    BIND_VALUE(_color);
    BIND_VALUE(_outline);
    bind.Value("outline-color", _outlineColor);
    bind.Value("heavy", _format.heavy);
    bind.Value("rich", _format.colorSpans);
    bind.Value("line-height", _format.lineHeight);
}

void Text::SetText(std::string_view text) {
    if (_text == text) return;
    _text = text;
    Reshape();
}

void Text::SetRich(bool rich) {
    if (std::exchange(_format.colorSpans, rich) != rich) Reshape();
}

void Text::SetFont(const Font* font) {
    if (std::exchange(_format.font, font) != font) Reshape();
}

void Text::SetFontSize(float size) {
    // Raised before the comparison, so that asking for 10 when the size is 18 counts as no change.
    size = std::max(size, SMALLEST_SIZE);
    if (std::exchange(_format.size, size) != size) Reshape();
}

void Text::Reshape() {
    // FittedTo compares only the room, so it would go on returning the old shape after a change of
    // text or format.
    _fitted.reset();
    InvalidateLayout();
}

std::string Text::Caption() const {
    return _format.colorSpans ? WithoutColorTags(_text) : _text;
}

ShapedTextPtr Text::ShapeLine(std::string_view text) const {
    return TextShaper::Get().Shape(text, _format);
}

float Text::ContentWidth() {
    return std::ceil(ShapeLine(_text)->size.x);
}

// A label that shrinks keeps the height of its line, so that its neighbours stay level with it.
float Text::ContentHeight(float width) {
    // The height is unlimited here, so only width, line count or a broken word can shrink the
    // text. At size 40 and line height 1.2 the label stays at least 48 high, even if its letters
    // shrink to 31.
    return std::max(FittedTo({width, LayoutRules::UNLIMITED})->size.y, _format.size * _format.lineHeight);
}

// A label follows a column that keeps to one side, and starts where it is the long part of a row.
Align Text::HorizontalAlign() const {
    if (_rules.align) return *_rules.align;
    const Widget* parent = ParentWidget();
    if (!parent) return Align::CENTER;
    if (parent->Rules().flow == Flow::ROW) return _rules.grow > 0 ? Align::START : Align::CENTER;
    return _rules.self.value_or(parent->Rules().align.value_or(Align::CENTER));
}

bool Text::Fits(const ShapedText& text, Vec2 room) const {
    // Line height above 1 adds space that need not fit: at size 20 and line height 1.5, 10 units
    // are let off.
    const float leading = text.fontSize * std::max(0.0f, _format.lineHeight - 1);
    // FittedTo wraps one tolerance beyond the room, so the width gets two: a room of 200 wraps at
    // 200.5 and passes up to 201.
    return !text.brokeWord && (_lines == 0 || text.lineCount <= _lines) &&
           text.size.x <= room.x + 2 * WIDTH_TOLERANCE && text.size.y - leading <= room.y + WIDTH_TOLERANCE;
}

const ShapedTextPtr& Text::FittedTo(Vec2 room) {
    if (_fitted && _fittedRoom.x == room.x) {
        // A result made for a greater height still serves if it fits the smaller one, as when
        // layout asked with unlimited height. A greater height than before shapes anew, since
        // larger letters may now fit.
        if (_fittedRoom.y == room.y || (_fittedRoom.y > room.y && _fitted->size.y <= room.y)) return _fitted;
    }
    const Align align = HorizontalAlign();
    _format.align = align == Align::START ? TextAlign::LEFT
                    : align == Align::END ? TextAlign::RIGHT
                                          : TextAlign::CENTER;
    _fittedRoom = room;
    _fitted = ShapeLine(_text);
    if (Fits(*_fitted, room)) return _fitted;

    // What has too many lines even at the smallest size keeps them: better tall than cut off.
    TextFormat format = _format;
    // Works on a copy, so that `_format` keeps the size that was asked for. The lower bound of 1
    // keeps the wrap width positive in an empty rectangle.
    format.wrapWidth = std::max(room.x, 1.0f) + WIDTH_TOLERANCE;
    while (true) {
        _fitted = TextShaper::Get().Shape(_text, format);
        if (Fits(*_fitted, room) || format.size <= SMALLEST_SIZE) return _fitted;
        // Rounding down makes each step smaller by at least a whole unit until the limit ends the
        // loop: 40, 37, 34, 31 and so on to 18.
        format.size = std::max(SMALLEST_SIZE, std::floor(format.size * SHRINK_STEP));
    }
}

bool Text::LacksGlyphs() const {
    return ShapeLine(_text)->missingGlyphs > 0;
}

bool Text::IsCutOff() {
    Size();
    if (_text.empty()) return false;
    const Vec2 room = ContentRect().Size();
    const ShapedText& text = *FittedTo(room);
    // The number of lines is not tested: a label with more than `_lines` that still has the height
    // for them is not cut off.
    return text.brokeWord ||
           text.size.y - text.fontSize * (_format.lineHeight - 1) > room.y + WIDTH_TOLERANCE;
}

void Text::Paint(Brush& brush) {
    Widget::Paint(brush);
    if (_text.empty()) return;

    const Rect room = ContentRect();
    const ShapedTextPtr& text = FittedTo(room.Size());
    const Vec2 spare = room.Size() - text->size;
    // Read after FittedTo, which sets `_format.align`. The factors share out the spare room: with
    // 100 to spare, centred text starts at 50. Text larger than the room has negative spare and,
    // when centred, runs over equally on both sides.
    const float across = _format.align == TextAlign::LEFT ? 0 : _format.align == TextAlign::RIGHT ? 1 : 0.5f;
    const float down = _rules.justify == Align::START ? 0 : _rules.justify == Align::END ? 1 : 0.5f;
    PaintText(brush, text, room.Origin() + spare * Vec2{across, down});
}

void Text::PaintText(const Brush& brush, ShapedTextPtr text, Vec2 position) const {
    // Only an inherited outline is capped, at an eighth of the fitted size: 3 for letters of 24.
    // The label's own is taken as it is.
    const float outline = _outline.value_or(std::min(brush.textOutline, text->fontSize * THICKEST_OUTLINE));
    brush.Add(TextShape{std::move(text), position, brush.Tone(_color.value_or(brush.textColor)), outline,
                        brush.Tone(_outlineColor)});
}
