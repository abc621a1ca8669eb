/*
 * Works out how large a widget's content is and where each child goes. `Width` asks the children
 * for their preferred widths, `Height` settles widths before it adds up or compares heights, and
 * `Arrange` repeats the same sums for the real area and hands each child its rectangle through
 * `Place`. Measuring and arranging share their helpers, such as `RowWidths` and `GridRowHeight`;
 * if one side changes alone, the measured size no longer matches the placed one. Overlays skip all
 * this and go through `ArrangeOverlay`.
 */
#include "platform/ui/layout/FlowLayout.h"

#include <numeric>

#include "platform/ui/Widget.h"

namespace {

float Sum(const std::vector<float>& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.0f);
}

// `STRETCH` is centred like `CENTER`, which shows when a limit keeps the child from filling its
// room: 200 wide in 300 starts at 50. Negative spare room moves an `END` child out past the start.
float Offset(Align align, float spare) {
    if (align == Align::START || align == Align::SPREAD) return 0;
    return align == Align::END ? spare : spare / 2;
}

// The minimum wins over the maximum: `least` 50 and `most` 30 give 50. `RowWidths` needs this when
// its cap falls below a child's minimum, a case that `std::clamp` does not allow.
float Limit(float value, float least, float most) {
    return std::max(least, std::min(value, most));
}

// `room` is already without the margin. A width of its own is taken as it is, past both the limits
// and the room.
float WidthIn(Widget& child, float room, Align x) {
    const LayoutRules& rules = child.Rules();
    if (rules.width) return *rules.width;
    const float wanted = x == Align::STRETCH ? room : std::min(room, child.PreferredWidth());
    return Limit(wanted, rules.minWidth, rules.maxWidth);
}

// The greatest length that the flexible ones may keep for all to fit: the long give way and the short stay.
float CapToFit(std::vector<float> flexible, float room) {
    std::ranges::sort(flexible);
    // Goes from the shortest up, so that what a short one leaves raises the share of the rest.
    // With 50, 100 and 300 in a room of 300, the shares are 100, 125 and 150: the first two fit
    // and the cap is 150.
    for (size_t i = 0; i < flexible.size(); ++i) {
        const float share = room / static_cast<float>(flexible.size() - i);
        // The room is negative when the fixed widths alone are too much.
        if (flexible[i] > share) return std::max(share, 0.0f);
        room -= flexible[i];
    }
    return LayoutRules::UNLIMITED;
}

}  // namespace

// Keeps a reference to the rules, which must outlive this object.
FlowLayout::FlowLayout(const LayoutRules& rules, std::span<Widget* const> children) : _rules(rules) {
    // The lists of lengths below run parallel to this filtered list, not to `children`.
    std::ranges::copy_if(children, std::back_inserter(_children),
                         [](const Widget* child) { return !child->Rules().anchor; });
}

float FlowLayout::Width() const {
    float widest = 0;
    float steady = 0;
    float growth = 0;
    float widthPerGrowth = 0;
    for (Widget* child : _children) {
        const float width = OuterWidth(*child);
        const float grow = child->Rules().grow;
        widest = std::max(widest, width);
        growth += grow;
        if (grow > 0) {
            // Growers share by weight, so the neediest per unit of weight sets the width for all.
            // Widths 100 and 120 with weights 1 and 2 need 100 and 60 per unit; 100 times 3 gives
            // 300, shared out as 100 and 200.
            widthPerGrowth = std::max(widthPerGrowth, width / grow);
        } else {
            steady += width;
        }
    }
    if (_rules.flow == Flow::ROW) return steady + widthPerGrowth * growth + Gaps(_children.size());
    if (_rules.flow != Flow::GRID) return widest;
    // Counts every column, also when there are fewer children than columns.
    return widest * static_cast<float>(_rules.columns) + Gaps(static_cast<size_t>(_rules.columns));
}

float FlowLayout::Height(float width) const {
    float height = 0;
    switch (_rules.flow) {
        case Flow::STACK:
            for (Widget* child : _children)
                height = std::max(height, OuterHeight(*child, width, Across(*child)));
            return height;
        case Flow::COLUMN:
            for (Widget* child : _children) height += OuterHeight(*child, width, Across(*child));
            return height + Gaps(_children.size());
        case Flow::ROW: {
            const std::vector<float> widths = RowWidths(width);
            for (size_t i = 0; i < widths.size(); ++i) {
                // `widths[i]` is the child's whole slot, so it is measured as filling it, just as
                // `ArrangeLine` places it.
                height = std::max(height, OuterHeight(*_children[i], widths[i], Align::STRETCH));
            }
            return height;
        }
        case Flow::GRID:
            // Each step passes at least one child only while `columns` is 1 or more; the loop
            // needs that to end.
            for (size_t first = 0; first < _children.size(); first += GridRow(first).size()) {
                height += GridRowHeight(first, CellWidth(width)) + (first > 0 ? _rules.gap : 0);
            }
            return height;
    }
    return height;
}

void FlowLayout::Arrange(const Rect& area) const {
    switch (_rules.flow) {
        case Flow::STACK:
            for (Widget* child : _children) {
                // Every child gets the whole area, so they lie on top of each other.
                Place(*child, area, Across(*child), _rules.justify.value_or(Align::STRETCH));
            }
            break;
        case Flow::COLUMN: ArrangeLine(area, ColumnHeights(area.Size())); break;
        case Flow::ROW: ArrangeLine(area, RowWidths(area.width)); break;
        case Flow::GRID: ArrangeGrid(area); break;
    }
}

// Only for a child with an `anchor`, which is read unchecked. The slot starts from the parent's
// own corner, so `parent.x` and `parent.y` play no part: a region of 0.5, 0, 0.5, 1 in 400 by 200
// is the right half, at x 200.
void FlowLayout::ArrangeOverlay(Widget& overlay, const Rect& parent) {
    const LayoutRules& rules = overlay.Rules();
    const Rect slot{parent.width * rules.region.x, parent.height * rules.region.y,
                    parent.width * rules.region.width, parent.height * rules.region.height};
    Place(overlay, slot, rules.anchor->x, rules.anchor->y);
}

void FlowLayout::Place(Widget& child, const Rect& slot, Align x, Align y) {
    const LayoutRules& rules = child.Rules();
    const Rect room = rules.margin.Shrink(slot);
    const float width = WidthIn(child, room.width, x);
    // Needs the width from above, since text may wrap. Only a stretched child without a height of
    // its own fills the slot; any other is asked for its height at that width.
    const float height = y == Align::STRETCH && !rules.height
                             ? Limit(room.height, rules.minHeight, rules.maxHeight)
                             : child.PreferredHeight(width);
    child.Arrange(
        {room.x + Offset(x, room.width - width), room.y + Offset(y, room.height - height), width, height});
}

float FlowLayout::OuterWidth(Widget& child) {
    return child.PreferredWidth() + child.Rules().margin.Horizontal();
}

// Takes the same steps to a width as `Place`, so that the height measured here is the one needed
// there.
float FlowLayout::OuterHeight(Widget& child, float slotWidth, Align x) {
    const Edges& margin = child.Rules().margin;
    const float room = std::max(0.0f, slotWidth - margin.Horizontal());
    return child.PreferredHeight(WidthIn(child, room, x)) + margin.Vertical();
}

// The child's own `self` comes first, then the parent's `align`, then the default of the flow.
Align FlowLayout::Across(const Widget& child) const {
    const Align usual = _rules.flow == Flow::ROW ? Align::CENTER : Align::STRETCH;
    return child.Rules().self.value_or(_rules.align.value_or(usual));
}

float FlowLayout::Gaps(size_t count) const {
    // The check also keeps `count - 1` from wrapping round at zero.
    return count > 1 ? _rules.gap * static_cast<float>(count - 1) : 0;
}

std::vector<float> FlowLayout::RowWidths(float width) const {
    const float room = width - Gaps(_children.size());
    std::vector<float> widths;
    std::vector<float> flexible;
    for (Widget* child : _children) {
        widths.push_back(OuterWidth(*child));
        if (!child->Rules().width) flexible.push_back(widths.back());
    }

    // The fixed widths come off first. In a room of 500 with a fixed 100 and flexible 150 and 400,
    // the flexible ones have 400: 150 stays and 400 is cut to 250. Growers count here with their
    // content's width, although it is replaced below.
    const float cap = CapToFit(flexible, room - (Sum(widths) - Sum(flexible)));
    for (size_t i = 0; i < widths.size(); ++i) {
        const LayoutRules& rules = _children[i]->Rules();
        // These widths include the margin, so the minimum must too. Minimums that exceed the cap
        // can make the row wider than its room.
        if (!rules.width) widths[i] = Limit(widths[i], rules.minWidth + rules.margin.Horizontal(), cap);
    }
    ShareAmongGrowers(widths, room);
    return widths;
}

std::vector<float> FlowLayout::ColumnHeights(Vec2 room) const {
    std::vector<float> heights;
    for (Widget* child : _children) {
        // The zero only holds the grower's place until `ShareAmongGrowers` fills it in.
        heights.push_back(child->Rules().grow > 0 ? 0 : OuterHeight(*child, room.x, Across(*child)));
    }
    ShareAmongGrowers(heights, room.y - Gaps(_children.size()));
    return heights;
}

// Growers get all that the others leave, by weight alone: two buttons that grow come out the same size.
void FlowLayout::ShareAmongGrowers(std::vector<float>& lengths, float room) const {
    float growth = 0;
    for (size_t i = 0; i < lengths.size(); ++i) {
        const float grow = _children[i]->Rules().grow;
        growth += grow;
        if (grow <= 0) room -= lengths[i];
    }
    for (size_t i = 0; i < lengths.size(); ++i) {
        const float grow = _children[i]->Rules().grow;
        // A room of 300 with one steady child of 100 and weights 1 and 3 gives 50 and 150.
        // `growth` is above zero whenever this line is reached.
        if (grow > 0) lengths[i] = std::max(room, 0.0f) * grow / growth;
    }
}

void FlowLayout::ArrangeLine(const Rect& area, const std::vector<float>& lengths) const {
    const bool isRow = _rules.flow == Flow::ROW;
    const Align justify = _rules.justify.value_or(Align::START);
    const float spare = (isRow ? area.width : area.height) - Sum(lengths) - Gaps(lengths.size());
    // Needs two children, as the spare room is divided by the number of gaps between them.
    const bool spreads = justify == Align::SPREAD && spare > 0 && lengths.size() > 1;
    // Three children with a gap of 10 and 60 to spare end up 40 apart.
    const float gap = _rules.gap + (spreads ? spare / static_cast<float>(lengths.size() - 1) : 0);

    float along = Offset(justify, spare);
    for (size_t i = 0; i < lengths.size(); ++i) {
        Widget& child = *_children[i];
        if (isRow) {
            // The length along the line is settled, so the child stretches in that direction and
            // is aligned only across it.
            Place(child, {area.x + along, area.y, lengths[i], area.height}, Align::STRETCH, Across(child));
        } else {
            Place(child, {area.x, area.y + along, area.width, lengths[i]}, Across(child), Align::STRETCH);
        }
        along += lengths[i] + gap;
    }
}

float FlowLayout::CellWidth(float width) const {
    // Three columns with a gap of 10 in a width of 320 are 100 each.
    return std::max(0.0f, width - Gaps(static_cast<size_t>(_rules.columns))) /
           static_cast<float>(_rules.columns);
}

// The last row may be shorter. `first` must not lie beyond the end, or the subtraction wraps
// round.
std::span<Widget* const> FlowLayout::GridRow(size_t first) const {
    return std::span(_children).subspan(
        first, std::min(static_cast<size_t>(_rules.columns), _children.size() - first));
}

float FlowLayout::GridRowHeight(size_t first, float cellWidth) const {
    float height = 0;
    for (Widget* cell : GridRow(first))
        height = std::max(height, OuterHeight(*cell, cellWidth, Across(*cell)));
    return height;
}

void FlowLayout::ArrangeGrid(const Rect& area) const {
    const float cellWidth = CellWidth(area.width);
    float y = area.y;
    for (size_t first = 0; first < _children.size(); first += GridRow(first).size()) {
        const std::span<Widget* const> row = GridRow(first);
        const float height = GridRowHeight(first, cellWidth);
        // A full row leaves nothing to spare, so `justify` moves only a short one. One cell of 100
        // in a width of 320 has 220 to spare and, centred, starts at 110, under the middle of
        // three columns with a gap of 10.
        const float spare = area.width - cellWidth * static_cast<float>(row.size()) - Gaps(row.size());
        float x = area.x + Offset(_rules.justify.value_or(Align::START), spare);
        for (Widget* cell : row) {
            Place(*cell, {x, y, cellWidth, height}, Across(*cell), Align::STRETCH);
            x += cellWidth + _rules.gap;
        }
        y += height + _rules.gap;
    }
}
