#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/Rect.h"

class Widget;

struct WidgetReport {
    Widget* widget = nullptr;
    std::string path;
    std::string text;                   // Without colour tags. A control's is that of the labels in it.
    Rect rect;                          // In pixels; it may be scrolled out of sight.
    std::vector<std::string> handlers;  // As "ShopUI::OnClickedTab(2)".
    bool enabled = true;
    bool cutOff = false;  // A label that does not fit even at the smallest size.
};

// What a tool or a test that plays the game may ask of the screens.
class UiInspector {
public:
    // Every shown widget: canvases from back to front, parents before children.
    static std::vector<WidgetReport> ShownWidgets();
    // Scrolls every list that the widget is in, as little as will show it.
    static void ScrollIntoView(Widget& widget);
    // A pixel at which a press reaches the widget: its centre if that does, none if it is covered.
    static std::optional<Vec2> FindPressPoint(Widget& widget);

private:
    static void Report(Widget& widget, std::vector<WidgetReport>& reports);
};
