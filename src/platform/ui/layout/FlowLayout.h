#pragma once

#include <span>
#include <vector>

#include "platform/ui/layout/LayoutRules.h"

class Widget;

// Measures and places the children of one widget. Widths are settled first, from the outside in; heights
// follow from them, because a label's height depends on where it wraps.
class FlowLayout {
public:
    FlowLayout(const LayoutRules& rules, std::span<Widget* const> children);

    float Width() const;
    float Height(float width) const;
    void Arrange(const Rect& area) const;

    static void ArrangeOverlay(Widget& overlay, const Rect& parent);

private:
    static void Place(Widget& child, const Rect& slot, Align x, Align y);
    static float OuterWidth(Widget& child);
    static float OuterHeight(Widget& child, float slotWidth, Align x);

    Align Across(const Widget& child) const;
    float Gaps(size_t count) const;
    float CellWidth(float width) const;
    std::span<Widget* const> GridRow(size_t first) const;
    float GridRowHeight(size_t first, float cellWidth) const;
    std::vector<float> RowWidths(float width) const;
    std::vector<float> ColumnHeights(Vec2 room) const;
    void ShareAmongGrowers(std::vector<float>& lengths, float room) const;
    void ArrangeLine(const Rect& area, const std::vector<float>& lengths) const;
    void ArrangeGrid(const Rect& area) const;

    const LayoutRules& _rules;
    std::vector<Widget*> _children;  // Without the overlays.
};
