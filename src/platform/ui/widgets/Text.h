#pragma once

#include "platform/render/TextShaper.h"
#include "platform/ui/Widget.h"

// A label. It wraps at the width that it is given, and where that makes too many `lines`, too great a height
// or a broken word, it shrinks. Unless it has its own, it takes colour and outline from the widgets around
// it.
class Text : public Widget {
public:
    static constexpr float SMALLEST_SIZE = 18;

    void Bind(Binder& bind) override;

    const std::string& GetText() const { return _text; }
    // Costs nothing when the text is the same, so it may be called every frame.
    void SetText(std::string_view text);
    // Off for anything that a player typed: <color> tags then show as they are.
    void SetRich(bool rich);

    std::optional<Color> GetColor() const { return _color; }
    // None goes back to the colour of its surroundings.
    void SetColor(std::optional<Color> color) { _color = color; }

    const Font* GetFont() const { return _format.font; }
    void SetFont(const Font* font);
    void SetFontSize(float size);
    // Whether it asks for the language's bold font.
    bool IsBold() const { return _bold; }
    void SetBold(bool bold) { _bold = bold; }

    // Whether it runs over its rectangle, or breaks a word, even at the smallest size.
    virtual bool IsCutOff();
    bool LacksGlyphs() const;
    std::string Caption() const override;

protected:
    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Paint(Brush& brush) override;

    ShapedTextPtr ShapeLine(std::string_view text) const;
    void PaintText(const Brush& brush, ShapedTextPtr text, Vec2 position) const;

private:
    void Reshape();
    Align HorizontalAlign() const;
    bool Fits(const ShapedText& text, Vec2 room) const;
    const ShapedTextPtr& FittedTo(Vec2 room);

    std::string _text;
    TextFormat _format;
    int _lines = 0;  // 0: any number.
    bool _bold = false;
    std::optional<Color> _color;
    std::optional<float> _outline;
    Color _outlineColor = Color::BLACK;

    ShapedTextPtr _fitted;
    Vec2 _fittedRoom;
};
