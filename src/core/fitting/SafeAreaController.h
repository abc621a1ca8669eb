#pragma once

#include "platform/math/Rect.h"
#include "platform/scene/Component.h"

// Keeps a panel that fills its canvas clear of notches and rounded corners. `enableMinX`, `enableMaxX`,
// `enableMinY` and `enableMaxY` say which edges follow the safe area: left, right, bottom and top.
class SafeAreaController : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void Start() override;
    void Update() override;
    void Apply();

    bool _enableMinX = true;
    bool _enableMinY = true;
    bool _enableMaxX = true;
    bool _enableMaxY = true;
    Rect _safeArea;
};
