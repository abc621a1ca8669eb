#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/ui/Background.h"
#include "platform/ui/Motion.h"
#include "platform/ui/layout/LayoutRules.h"

class Canvas;
class Handler;
struct Brush;

// Whether a widget stops a finger. By default those with a background and all controls do; with `NONE`
// neither it nor anything in it does.
enum class Touch { AUTO, BLOCK, NONE };

// A rectangle of a screen, and the base of everything in one. It sizes itself from its content, lines up the
// shown widgets below it in their order, and may have a background. docs/ui.md tells how to write them.
//
// The object's local position (x right, y down), scale and z rotation apply on top of the laid-out rectangle
// and disturb no neighbour.
class Widget : public Component {
public:
    void Bind(Binder& bind) override;

    // Shows or hides its object.
    void SetActive(bool active) { Owner().SetActive(active); }

    const LayoutRules& Rules() const { return _rules; }
    // For changing them: the layout is worked out again.
    LayoutRules& EditRules();
    void SetWidth(float width);
    void SetHeight(float height);
    void SetSize(Vec2 size);

    const Background& GetBackground() const { return _background; }
    // Also drops a gradient.
    void SetBackground(Color color);
    void SetBorderColor(Color color) { _background.borderColor = color; }
    float Opacity() const { return _opacity; }
    void SetOpacity(float opacity) { _opacity = opacity; }
    // Draws it and all in it without colour, as something locked or out of reach.
    void SetGrey(bool grey) { _grey = grey; }
    // Starts a motion from its beginning, in place of the template's until it next shows.
    void Play(Motion motion);

    // Where it is. These bring the layout up to date first, so they hold right after any change.
    Vec2 Size();
    Rect ScreenRect();
    // Sets the local position so that its centre lies on a pixel, give or take its `offset`.
    void MoveCenterTo(Vec2 pixel);
    Canvas* GetCanvas() const;

    // The size that it would like, without its margin.
    float PreferredWidth();
    float PreferredHeight(float width);

    // What a tool that plays the game may know of it.
    virtual std::string Caption() const { return {}; }
    virtual std::vector<const Handler*> Handlers() const { return {}; }
    virtual bool IsInteractable() const { return true; }

protected:
    explicit Widget(Flow flow = Flow::STACK) { _rules.flow = flow; }

    void OnShow() override;

    // The size of what it holds, without padding.
    virtual float ContentWidth();
    virtual float ContentHeight(float width);
    virtual void ArrangeContent(const Rect& area);
    // To be called when that size may have changed.
    void InvalidateLayout();

    // Draws the widget itself, from (0, 0) to its size. What it changes in the brush holds for its children.
    virtual void Paint(Brush& brush);
    virtual void PaintOverChildren(Brush&) {}
    virtual bool Clips() const { return _clips; }
    // How far the children that are not overlays are moved from their places.
    virtual Vec2 ContentShift() const { return {}; }
    virtual Transform2D LocalTransform() const;

    Rect LocalRect() const { return {0, 0, _rect.width, _rect.height}; }
    Rect ContentRect() const;
    Vec2 Pivot() const { return _rect.Size() * _pivot; }
    Vec2 PivotShare() const { return _pivot; }
    Transform2D ScreenTransform();
    Widget* ParentWidget() const;
    std::span<Widget* const> ShownChildren();

    LayoutRules _rules;
    Background _background;
    Touch _touch = Touch::AUTO;

private:
    friend class Canvas;
    friend class FlowLayout;
    friend class UiInspector;

    void FollowTree();
    void ForgetLayout();
    void Arrange(const Rect& rect);
    Edges Insets() const;
    Transform2D TransformOf(const Widget& child) const;
    void Draw(Brush brush);
    Widget* HitTest(const Transform2D& toScreen, Vec2 pixel);

    Vec2 _offset;
    Vec2 _pivot{0.5f, 0.5f};
    float _opacity = 1;
    bool _grey = false;
    bool _clips = false;
    std::optional<Color> _textColor;
    std::optional<float> _textOutline;

    Motion _motion = Motion::NONE;
    std::optional<Motion> _played;
    float _motionSpeed = 1;
    float _motionDelay = 0;
    double _motionStart = 0;

    // The layout as last worked out. `_rect` is in the parent's space.
    Rect _rect;
    std::vector<Widget*> _children;
    std::optional<uint32_t> _treeVersion;
    std::optional<float> _preferredWidth;
    std::optional<Vec2> _heightForWidth;
    bool _arranged = false;
};
