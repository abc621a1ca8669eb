#pragma once

#include "platform/template/Handler.h"
#include "platform/ui/Widget.h"
#include "platform/ui/input/PointerListener.h"

struct DrawList2D;

// The root of a screen. It scales the reference size to the display and stacks its children over all of it;
// its own background is the backdrop of a dialog. A canvas inside another is a screen of its own.
class Canvas : public Widget, public PointerListener {
public:
    static constexpr Vec2 REFERENCE_SIZE{720, 1280};

    // The shown canvases from back to front.
    static std::vector<Canvas*> AllShown();

    void Bind(Binder& bind) override;

    // The higher draws in front; of two equal ones, the one shown later.
    int SortingOrder() const { return _order; }
    void SetSortingOrder(int order) { _order = order; }

    // 0 keeps the reference width, 1 the reference height.
    float Match() const { return _match; }
    void SetMatch(float match) { _match = match; }
    // Pixels to a canvas unit.
    float Scale() const;
    // The whole display in canvas units.
    Vec2 DisplaySize() const;

    void UpdateLayout();
    // As of the last layout. Only a world canvas is ever out of sight.
    bool IsInSight() const { return _inSight; }
    void DrawInto(DrawList2D& list);
    // The frontmost of its widgets that stops a finger at that pixel.
    Widget* WidgetAt(Vec2 pixel);

    std::vector<const Handler*> Handlers() const override { return {&_click}; }

protected:
    void OnShow() override;
    void OnHide() override;

    // Its rectangle on the display, in canvas units; none while it is out of sight.
    virtual std::optional<Rect> Place();

private:
    Transform2D LocalTransform() const override;
    void OnPointerDown(Vec2 pixel) override;
    void OnPointerClick(Vec2 pixel) override;

    int _order = 0;
    float _match = 1;
    bool _inSight = false;
    bool _backdropPressed = false;
    Handler _click;  // A tap on the backdrop itself.
};

// A health bar or a badge over something in the field. It takes the size of its content and is centred where
// the main camera sees its object (or has its `pivot` there), the same size at any distance.
class WorldCanvas : public Canvas {
protected:
    std::optional<Rect> Place() override;
};
