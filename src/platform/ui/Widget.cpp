/*
 * Lays out, draws and hit-tests a tree of widgets. Layout asks for preferred sizes, then hands
 * rectangles down through `Arrange`, and its results are kept until the tree or a rule changes.
 * `FollowTree` renews the list of children that the other steps go through. Drawing and hit
 * testing use that list as it stands, so the canvas has to update its layout before either.
 * Transforms lead from a widget's own units through its parents to the pixels of the display.
 */
#include "platform/ui/Widget.h"

#include "platform/scene/Time.h"
#include "platform/template/Binder.h"
#include "platform/ui/Brush.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/layout/FlowLayout.h"

namespace {

// Badges and shadows hang over a widget's edge, so it is drawn until it is this many units out of sight.
constexpr float OVERHANG = 48;

// An object without a widget only groups: the widgets in it join the layout around it.
void CollectWidgets(const Object& parent, std::vector<Widget*>& widgets) {
    for (const Object* child : parent.Children()) {
        // A canvas in the tree lays itself out, so neither it nor what it holds joins the layout
        // around it.
        if (!child->IsActiveSelf() || child->Get<Canvas>()) continue;
        if (auto* widget = child->Get<Widget>()) {
            widgets.push_back(widget);
        } else {
            CollectWidgets(*child, widgets);
        }
    }
}

}  // namespace

void Widget::Bind(Binder& bind) {
    _rules.Bind(bind);
    _background.Bind(bind);
    BIND_VALUE(_touch);
    BIND_VALUE(_offset);
    BIND_VALUE(_pivot);
    BIND_VALUE(_opacity);
    BIND_VALUE(_grey);
    BIND_VALUE(_motion);
    bind.Value("clip", _clips);
    bind.Value("text-color", _textColor);
    bind.Value("text-outline", _textOutline);
    bind.Value("motion-speed", _motionSpeed);
    bind.Value("motion-delay", _motionDelay);
}

// Forgets the layout before the change is made, so use the reference at once: a write after the
// next layout would go unnoticed.
LayoutRules& Widget::EditRules() {
    InvalidateLayout();
    return _rules;
}

void Widget::SetWidth(float width) {
    // Setting the same width again, as code that runs each frame may do, must not cost a new
    // layout.
    if (_rules.width != width) EditRules().width = width;
}

void Widget::SetHeight(float height) {
    if (_rules.height != height) EditRules().height = height;
}

void Widget::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void Widget::SetBackground(Color color) {
    _background.color = color;
    // Otherwise the plate would still run into the old colour at the bottom.
    _background.gradient.reset();
}

// Replaces the template's motion until the widget is next shown, and starts without the delay.
void Widget::Play(Motion motion) {
    _played = motion;
    _motionStart = Time::UnscaledNow();
}

void Widget::OnShow() {
    _played.reset();
    _motionStart = Time::UnscaledNow() + _motionDelay;
}

// The tree.

Canvas* Widget::GetCanvas() const {
    return Owner().GetInParents<Canvas>();
}

Widget* Widget::ParentWidget() const {
    const Object* parent = Owner().Parent();
    // A canvas ends the chain even when its object has a parent. Invalidation and screen
    // transforms stop there.
    return parent && !dynamic_cast<const Canvas*>(this) ? parent->GetInParents<Widget>() : nullptr;
}

std::span<Widget* const> Widget::ShownChildren() {
    FollowTree();
    return _children;
}

void Widget::FollowTree() {
    if (_treeVersion == Owner().TreeVersion()) return;
    _treeVersion = Owner().TreeVersion();
    _children.clear();
    CollectWidgets(Owner(), _children);
    ForgetLayout();
}

// Layout.

void Widget::InvalidateLayout() {
    // Parents must forget too: their sizes may rest on this one, and a parent that is up to date
    // returns from `Arrange` without visiting its children.
    for (Widget* widget = this; widget; widget = widget->ParentWidget()) widget->ForgetLayout();
}

void Widget::ForgetLayout() {
    _preferredWidth.reset();
    _heightForWidth.reset();
    _arranged = false;
}

// Content is centred on the face of a plate, not on the face and its lip.
Edges Widget::Insets() const {
    Edges insets = _rules.padding;
    insets.bottom += _background.lip;
    return insets;
}

Rect Widget::ContentRect() const {
    return Insets().Shrink(LocalRect());
}

float Widget::PreferredWidth() {
    // A fixed width is taken as it is, without padding or limits.
    if (_rules.width) return *_rules.width;
    FollowTree();
    if (!_preferredWidth) {
        const float width = ContentWidth() + Insets().Horizontal();
        // The minimum is applied last and wins: with a minimum of 100 and a maximum of 80, the
        // width is 100.
        _preferredWidth = std::max(_rules.minWidth, std::min(width, _rules.maxWidth));
    }
    return *_preferredWidth;
}

float Widget::PreferredHeight(float width) {
    if (_rules.height) return *_rules.height;
    FollowTree();
    // One height is kept, together with the width it was worked out for, since text may wrap
    // differently at another.
    if (!_heightForWidth || _heightForWidth->x != width) {
        const float height =
            ContentHeight(std::max(0.0f, width - Insets().Horizontal())) + Insets().Vertical();
        _heightForWidth = {width, std::max(_rules.minHeight, std::min(height, _rules.maxHeight))};
    }
    return _heightForWidth->y;
}

float Widget::ContentWidth() {
    return FlowLayout(_rules, ShownChildren()).Width();
}

float Widget::ContentHeight(float width) {
    return FlowLayout(_rules, ShownChildren()).Height(width);
}

void Widget::ArrangeContent(const Rect& area) {
    FlowLayout(_rules, ShownChildren()).Arrange(area);
}

// Children are placed in their parent's space, so a widget that only moves keeps all its inner layout.
void Widget::Arrange(const Rect& rect) {
    FollowTree();
    // Must be worked out before `_rect` is replaced, as it compares the old size with the new.
    const bool isUpToDate = _arranged && rect.Size() == _rect.Size();
    _rect = rect;
    if (isUpToDate) return;

    _arranged = true;
    ArrangeContent(ContentRect());
    for (Widget* child : _children) {
        // Anchored children are placed against the whole widget, so padding and lip do not move
        // them.
        if (child->_rules.anchor) FlowLayout::ArrangeOverlay(*child, LocalRect());
    }
}

// Placement on the screen.

Transform2D Widget::LocalTransform() const {
    const Vec3 position = Owner().LocalPosition();
    const Vec3 scale = Owner().LocalScale();
    const Quat rotation = Owner().LocalRotation();
    const Pose pose{.move = _rect.Origin() + _offset + Vec2{position.x, position.y},
                    .scale = {scale.x, scale.y},
                    .degrees = rotation.z == 0 ? 0 : Degrees(2 * std::atan2(rotation.z, rotation.w))};
    return pose.About(Pivot());
}

Transform2D Widget::TransformOf(const Widget& child) const {
    Transform2D transform = child.LocalTransform();
    // The shift moves the content under the widget; anchored children stay where they are.
    if (!child._rules.anchor) transform.origin += ContentShift();
    return transform;
}

Transform2D Widget::ScreenTransform() {
    // The rectangles read below are those of the last layout, so that has to be current first.
    if (Canvas* canvas = GetCanvas()) canvas->UpdateLayout();
    Transform2D transform;
    const Widget* widget = this;
    for (const Widget* parent = ParentWidget(); parent; parent = parent->ParentWidget()) {
        // Each parent goes on the left, because a point passes through the innermost transform
        // first. The topmost widget has no parent and adds its own transform at the end.
        transform = parent->TransformOf(*widget) * transform;
        widget = parent;
    }
    return widget->LocalTransform() * transform;
}

Vec2 Widget::Size() {
    if (Canvas* canvas = GetCanvas()) canvas->UpdateLayout();
    return _rect.Size();
}

Rect Widget::ScreenRect() {
    const Transform2D transform = ScreenTransform();
    return transform.Bounds(LocalRect());
}

void Widget::MoveCenterTo(Vec2 pixel) {
    Widget* parent = ParentWidget();
    // The local position counts in the parent's units: at 1.5 pixels to a unit, a distance of 30
    // pixels is 20 units. Without a parent, or at scale 0, the widget stays where it is.
    const float pixelsPerUnit = parent ? parent->ScreenTransform().Scale() : 0;
    if (pixelsPerUnit == 0) return;
    const Vec2 move = (pixel - ScreenRect().Center()) / pixelsPerUnit + _offset;
    Owner().SetLocalPosition(Owner().LocalPosition() + Vec3{move.x, move.y, 0});
}

// Drawing and touching. Both expect the layout to be up to date.

void Widget::Paint(Brush& brush) {
    brush.Plate(LocalRect(), _background);
}

// The brush comes by value, so what is changed here reaches the widgets inside but not the
// siblings.
void Widget::Draw(Brush brush) {
    if (const Motion motion = _played.value_or(_motion); motion != Motion::NONE) {
        const Pose pose =
            PoseOf(motion, static_cast<float>(Time::UnscaledNow() - _motionStart) * _motionSpeed);
        // Multiplied on the right, so the motion happens in the widget's own space, before its
        // place on the screen is applied.
        brush.transform = brush.transform * pose.About(Pivot());
        brush.opacity *= pose.opacity;
    }
    brush.opacity *= _opacity;
    if (brush.opacity <= 0) return;
    // Leaves out the children as well, so one that hangs out further than `OVERHANG` vanishes
    // together with its parent.
    if (brush.transform.Bounds(LocalRect().Inset(-OVERHANG)).Intersect(brush.clip).IsEmpty()) return;

    brush.grey |= _grey;
    brush.textColor = _textColor.value_or(brush.textColor);
    brush.textOutline = _textOutline.value_or(brush.textOutline);
    // A disabled widget leaves out its own picture; its children are still drawn.
    if (IsEnabled()) Paint(brush);

    // The narrower clip is for the children. `PaintOverChildren` gets the brush without it.
    Brush inner = brush;
    if (Clips()) inner.clip = brush.clip.Intersect(brush.transform.Bounds(LocalRect()));
    for (Widget* child : _children) {
        // Starts from the widget's own transform for each child, so that siblings do not add up.
        inner.transform = brush.transform * TransformOf(*child);
        child->Draw(inner);
    }
    PaintOverChildren(brush);
}

Widget* Widget::HitTest(const Transform2D& toScreen, Vec2 pixel) {
    const bool isInside = toScreen.Bounds(LocalRect()).Contains(pixel);
    // `Touch::NONE` takes the whole subtree out of reach. Without clipping, children that hang
    // over the edge can still be hit.
    if (_touch == Touch::NONE || (Clips() && !isInside)) return nullptr;
    // The last child is drawn on top, so it is asked first.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        if (Widget* hit = (*child)->HitTest(toScreen * TransformOf(**child), pixel)) return hit;
    }
    // Without `BLOCK` or a visible plate, the widget lets the finger through to what lies behind
    // it.
    return isInside && IsEnabled() && (_touch == Touch::BLOCK || _background.IsVisible()) ? this : nullptr;
}
