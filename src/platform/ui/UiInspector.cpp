/*
 * Reports on the shown widgets and finds where they can be pressed. `ShownWidgets` brings each
 * canvas up to date and walks down from it through `Report`. A canvas inside another is left out
 * of its parent's children, so it is reported once, as a root of its own.
 */
#include "platform/ui/UiInspector.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Ui.h"
#include "platform/ui/input/PointerRouter.h"
#include "platform/ui/widgets/ScrollView.h"
#include "platform/ui/widgets/Text.h"

std::vector<WidgetReport> UiInspector::ShownWidgets() {
    std::vector<WidgetReport> reports;
    for (Canvas* canvas : Canvas::AllShown()) {
        canvas->UpdateLayout();
        if (canvas->IsInSight()) Report(*canvas, reports);
    }
    return reports;
}

void UiInspector::Report(Widget& widget, std::vector<WidgetReport>& reports) {
    WidgetReport report{.widget = &widget,
                        .path = widget.Owner().Path(),
                        .text = widget.Caption(),
                        .rect = widget.ScreenRect(),
                        .enabled = widget.IsEnabled() && widget.IsInteractable()};
    for (const Handler* handler : widget.Handlers()) {
        // A handler that is not set has nothing to run and is left out.
        if (*handler) report.handlers.push_back(handler->Name());
    }
    if (auto* label = dynamic_cast<Text*>(&widget)) report.cutOff = label->IsCutOff();
    reports.push_back(std::move(report));

    for (Widget* child : widget.ShownChildren()) Report(*child, reports);
}

void UiInspector::ScrollIntoView(Widget& widget) {
    // Goes from the innermost list outwards, up to the canvas, where `ParentWidget` ends.
    for (Widget* outer = widget.ParentWidget(); outer; outer = outer->ParentWidget()) {
        if (auto* list = dynamic_cast<ScrollView*>(outer)) list->ScrollIntoView(widget);
    }
}

// The middle of a backdrop or of a large cell is often taken by something else, while its rim is free.
std::optional<Vec2> UiInspector::FindPressPoint(Widget& widget) {
    const Rect rect = widget.ScreenRect();
    // Tries the centre first and then points a tenth in from the edges. For a rectangle of 100 by
    // 50 these are 50,25, then 10,25 and 90,25, then the row at 5.
    for (const float y : {0.5f, 0.1f, 0.9f}) {
        for (const float x : {0.5f, 0.1f, 0.9f}) {
            const Vec2 pixel = rect.Origin() + rect.Size() * Vec2{x, y};
            // A canvas counts as reached when its bare backdrop is hit; for other widgets the
            // router must name their object as the target.
            const bool reaches = dynamic_cast<Canvas*>(&widget)
                                     ? Ui::HitTest(pixel) == &widget
                                     : PointerRouter::TargetAt(pixel) == &widget.Owner();
            if (reaches) return pixel;
        }
    }
    return std::nullopt;
}
