#pragma once

#include "core/Enums.h"
#include "platform/math/Color.h"
#include "platform/scene/Object.h"

class Image;
class Text;
class Widget;

// One kind of barrier in the barrier screen's list.
class BarrierCellUI : public Component {
public:
    // The kinds from SAND on, which can carry turrets.
    static bool IsSpecial(BARRIER_TYPE type) { return type >= BARRIER_TYPE::SAND; }
    static Color GradeColor(BARRIER_TYPE type);

    void Bind(Binder& bind) override;

    // `select` is the kind that the screen shows.
    void Initialize(BARRIER_TYPE type, BARRIER_TYPE select);
    void ResetData(BARRIER_TYPE select);
    void SetBarrierInfo();

private:
    BARRIER_TYPE _type = BARRIER_TYPE::BARRICADE;
    Image* _icon = nullptr;
    Widget* _slot = nullptr;
    Text* _lvTxt = nullptr;
    Object* _setImg = nullptr;
    Object* _disable = nullptr;
    Object* _select = nullptr;
    Object* _teamObj = nullptr;
};
