#pragma once

#include "platform/ui/Widget.h"

// A track (its background) filled from the left. Its children, such as a label, lie over the fill.
class ProgressBar : public Widget {
public:
    void Bind(Binder& bind) override;

    float Value() const { return _value; }
    // From 0 to 1.
    void SetValue(float value);
    void SetColor(Color color) { _color = color; }

protected:
    void Paint(Brush& brush) override;

private:
    float _value = 0;
    Color _color;
};
