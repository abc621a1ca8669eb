#include "platform/ui/widgets/ProgressBar.h"

#include "platform/template/Binder.h"
#include "platform/ui/Brush.h"

REGISTER_COMPONENT(ProgressBar);

namespace {

constexpr float FILL_GLOSS = 0.45f;

}  // namespace

void ProgressBar::Bind(Binder& bind) {
    Widget::Bind(bind);
    BIND_VALUE(_value);
    BIND_VALUE(_color);
}

// Nothing of nothing is no progress.
void ProgressBar::SetValue(float value) {
    _value = std::isnan(value) ? 0 : Clamp01(value);
}

void ProgressBar::Paint(Brush& brush) {
    Widget::Paint(brush);
    if (_value <= 0) return;

    Rect fill = LocalRect().Inset(_background.border);
    const float radius =
        std::clamp(_background.radius - _background.border, 0.0f, std::max(fill.height, 0.0f) / 2);
    // The least progress is a whole round end, not a sliver.
    fill.width = Lerp(2 * radius, fill.width, _value);
    brush.Plate(fill, {.color = _color, .radius = radius, .gloss = FILL_GLOSS});
}
