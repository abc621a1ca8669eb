/*
 * Hides the body at 0, at 1 and beyond, leaving the bar's last value as it was.
 */
#include "battle/units/HPBarUI.h"

#include "platform/template/Binder.h"
#include "platform/ui/widgets/ProgressBar.h"

REGISTER_COMPONENT(HPBarUI);

void HPBarUI::Bind(Binder& bind) {
    BIND_FIELD(_body);
    BIND_FIELD(_bar);
}

void HPBarUI::SetHP(float rate) {
    const bool wounded = rate > 0 && rate < 1;
    _body->SetActive(wounded);
    if (wounded) _bar->SetValue(rate);
}
