/*
 * Runs the shown canvases as one. Drawing takes them from back to front and hit testing in
 * reverse, so the canvas painted last is the first to be asked for a finger.
 */
#include "platform/ui/Ui.h"

#include <cassert>

#include "platform/scene/Building.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/input/PointerRouter.h"

void Ui::Step() {
    static PointerRouter pointer;
    pointer.Step();
}

void Ui::Draw(DrawList2D& list) {
    assert(!Building::IsAlongside());
    for (Canvas* canvas : Canvas::AllShown()) canvas->DrawInto(list);
}

Widget* Ui::HitTest(Vec2 pixel) {
    const std::vector<Canvas*> canvases = Canvas::AllShown();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (Widget* hit = (*canvas)->WidgetAt(pixel)) return hit;
    }
    return nullptr;
}
