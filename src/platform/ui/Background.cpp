/*
 * Ties the attributes of a template to the fields of the plate, so that a widget's `Bind` can
 * include them.
 */
#include "platform/ui/Background.h"

#include "platform/template/Binder.h"

void Background::Bind(Binder& bind) {
    bind.Value("background", color);
    bind.Value("gradient", gradient);
    bind.Value("radius", radius);
    bind.Value("border", border);
    bind.Value("border-color", borderColor);
    bind.Value("lip", lip);
    bind.Value("gloss", gloss);
    bind.Value("shadow", shadow);
}
