/*
 * Moves the pointing hand so that its centre lies on the centre of a button's screen rectangle.
 */
#include "screens/main/tutorial/TutorialFingureUI.h"

#include "platform/template/Binder.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(TutorialFingureUI);

void TutorialFingureUI::Bind(Binder& bind) {
    BIND_FIELD(_fingure);
}

void TutorialFingureUI::SetPosition(Widget* button) {
    if (button) _fingure->MoveCenterTo(button->ScreenRect().Center());
}
