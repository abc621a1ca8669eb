/*
 * Ties the names used in templates to the fields of `LayoutRules` and reads the values that have a
 * notation of their own. `Bind` pairs each name with a field or a small parser, and the
 * `ParseValue` overloads turn words and lists of numbers into alignments, edges and anchors. They
 * return false for text that they do not accept.
 */
#include "platform/ui/layout/LayoutRules.h"

#include "platform/template/Binder.h"

void LayoutRules::Bind(Binder& bind) {
    bind.Value("width", width);
    bind.Value("height", height);
    bind.Value("min-width", minWidth);
    bind.Value("min-height", minHeight);
    bind.Value("max-width", maxWidth);
    bind.Value("max-height", maxHeight);
    bind.Value("margin", margin);
    bind.Value("grow", grow);
    bind.Value("self", self);
    bind.Value("anchor", anchor);
    bind.Value("flow", flow);
    bind.Value("padding", padding);
    bind.Value("gap", gap);
    bind.Value("align", align);
    bind.Value("justify", justify);
    // Naming the columns is enough to make a grid. Zero is refused because `FlowLayout` divides by
    // the count.
    bind.Parsed("columns", [this](std::string_view text) {
        flow = Flow::GRID;
        return ParseValue(text, columns) && columns > 0;
    });
    bind.Parsed("region", [this](std::string_view text) {
        std::vector<float> n;
        if (!ParseValue(text, n) || n.size() != 4) return false;
        // In the order x, y, width, height.
        region = {n[0], n[1], n[2], n[3]};
        return true;
    });
    // Writes the same fields as "width" and "height", and neither of them unless both numbers can
    // be read.
    bind.Parsed("size", [this](std::string_view text) {
        Vec2 size;
        if (!ParseValue(text, size)) return false;
        width = size.x;
        height = size.y;
        return true;
    });
}

bool ParseValue(std::string_view text, Align& value) {
    if (text == "left" || text == "top") text = "start";
    if (text == "right" || text == "bottom") text = "end";
    // The explicit `<Align>` picks the template; a plain call would choose this overload again and
    // never end.
    return ParseValue<Align>(text, value);
}

bool ParseValue(std::string_view text, Edges& value) {
    std::vector<float> n;
    if (!ParseValue(text, n)) return false;
    switch (n.size()) {
        case 1: value = {n[0], n[0], n[0], n[0]}; return true;
        // "4 12" gives 4 above and below and 12 at the sides. Three numbers are refused.
        case 2: value = {n[0], n[1], n[0], n[1]}; return true;
        case 4: value = {n[0], n[1], n[2], n[3]}; return true;
        default: return false;
    }
}

bool ParseValue(std::string_view text, Anchor& value) {
    value = {};
    bool fills = false;
    for (const std::string_view word : Split(text, '-')) {
        if (word == "left" || word == "right") {
            ParseValue(word, value.x);
        } else if (word == "top" || word == "bottom") {
            ParseValue(word, value.y);
        } else if (word == "fill") {
            fills = true;
        } else if (word != "center") {
            return false;
        }
    }
    // Filling applies to a direction that no side was named for: "bottom-fill" stretches across
    // and stays at the bottom.
    if (fills && value.x == Align::CENTER) value.x = Align::STRETCH;
    // "center-fill" stretches across only, because the word "center" keeps the height from
    // filling.
    if (fills && value.y == Align::CENTER && !Contains(text, "center")) value.y = Align::STRETCH;
    return true;
}
