/*
 * Hands its alpha, held to 0 to 1, to the widget beside it. `OnCreate` does so for the bound
 * value.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/template/Binder.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Bind(Binder& bind) {
    BIND_VALUE(_alpha);
}

void CanvasGroup::OnCreate() {
    SetAlpha(_alpha);
}

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = Clamp01(alpha);
    if (auto* widget = Owner().Get<Widget>()) widget->SetOpacity(_alpha);
}
