/*
 * Builds the face once on creation and the option list anew at each opening, both from templates.
 * A tap opens the list; a tap on an item runs Select, which closes the list, stores the index and
 * then tells the listeners and `change`, in that order. `_list` is both the handle of the open
 * list and the sign that there is one.
 */
#include "platform/ui/widgets/Dropdown.h"

#include <fmt/core.h>

#include "platform/template/Binder.h"
#include "platform/template/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/widgets/ScrollView.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"

REGISTER_COMPONENT(Dropdown);

namespace {

constexpr float LIST_GAP = 6;
constexpr float SCREEN_MARGIN = 12;

Object& MakePart(std::string_view path, Object& parent) {
    const Template* part = Template::Load(path);
    if (!part) throw TemplateError(fmt::format("a drop-down needs the template '{}'", path));
    return part->Instantiate(&parent);
}

}  // namespace

void Dropdown::Bind(Binder& bind) {
    Button::Bind(bind);
    BIND_VALUE(_value);
    bind.Event("change", _change);
    bind.Parsed("options", [this](std::string_view text) {
        for (const std::string_view option : Split(text, '|')) _options.emplace_back(option);
        return true;
    });
}

void Dropdown::OnCreate() {
    _label = MakePart("Parts/DropdownFace", Owner()).GetInChildren<Text>();
    // The setter clamps the value from the template and fills the label that was just made.
    SetValue(_value);
}

void Dropdown::OnHide() {
    Button::OnHide();
    CloseList();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The items of an open list carry indexes into the old options, so it must go first.
    CloseList();
    _options = std::move(options);
    SetValue(_value);
}

// With three options, 7 becomes 2 and -1 becomes 0. Before OnCreate there is no label, and just
// the number is kept.
void Dropdown::SetValue(int value) {
    // Until there are options, the value waits for them.
    _value = _options.empty() ? value : std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
    if (_label) _label->SetText(_options.empty() ? "" : _options[static_cast<size_t>(_value)]);
}

void Dropdown::Select(int value) {
    const int before = _value;
    CloseList();
    SetValue(value);
    // Compared after clamping, so picking the option already shown tells nobody.
    if (_value == before) return;
    for (const auto& listener : _listeners) listener();
    _change(std::to_string(_value));
}

void Dropdown::CloseList() {
    // The pointer is cleared before the object goes, so a nested call finds nothing left to
    // destroy.
    if (_list) std::exchange(_list, nullptr)->Destroy();
}

void Dropdown::OnClicked() {
    if (_list || _options.empty()) return;
    _list = &MakePart("Parts/DropdownList", Owner());
    auto* canvas = _list->Get<Canvas>();
    // The list draws on its own canvas. It takes over the order and the match of the button's,
    // whose scale PlaceList reckons with.
    canvas->SetSortingOrder(GetCanvas()->SortingOrder());
    canvas->SetMatch(GetCanvas()->Match());
    // Done before FillList, so the search sees just the buttons of the list's own template.
    _list->GetInChildren<Button>()->SetOnClick([this] { CloseList(); }, "Dropdown::CloseList");

    ScrollView& panel = *_list->GetInChildren<ScrollView>();
    // The order matters: placing measures the filled panel, and scrolling needs its final size.
    // The index below works because items are added in option order, to a panel whose template has
    // no children of its own.
    FillList(panel);
    PlaceList(panel);
    panel.ScrollIntoView(*panel.Owner().Children()[static_cast<size_t>(_value)]->Get<Widget>());
}

void Dropdown::FillList(Widget& panel) {
    for (int i = 0; const std::string& option : _options) {
        Object& item = MakePart("Parts/DropdownItem", panel.Owner());
        item.GetInChildren<Text>()->SetText(option);
        auto* toggle = item.Get<Toggle>();
        toggle->SetOn(i == _value);
        toggle->SetOnClick([this, i] { Select(i); }, fmt::format("Dropdown::Select({})", i));
        ++i;
    }
}

// Below the button, or above it where there is no room below; never off the screen.
void Dropdown::PlaceList(Widget& panel) {
    const float scale = GetCanvas()->Scale();
    const Vec2 display = GetCanvas()->DisplaySize();
    // From pixels to canvas units: at scale 2, pixel 300 is 150.
    const Rect button = Transform2D::Scaling({1 / scale, 1 / scale}).Bounds(ScreenRect());
    // Set before the size is asked for, so that the measured list is at least as wide as the
    // button.
    panel.EditRules().minWidth = button.width;
    const Vec2 size = panel.Size();

    // On a display 800 high, a button from 600 to 650 and a list of 200 would reach 856, past 788,
    // so the list goes above, to 600 - 6 - 200 = 394.
    const bool fitsBelow = button.Bottom() + LIST_GAP + size.y <= display.y - SCREEN_MARGIN;
    const float y = fitsBelow ? button.Bottom() + LIST_GAP : button.y - LIST_GAP - size.y;
    const float x = std::min(button.x, display.x - SCREEN_MARGIN - size.x);
    // The lower bound is applied last: a list too large for the screen keeps its top left corner
    // in sight.
    panel.Owner().SetLocalPosition({std::max(x, SCREEN_MARGIN), std::max(y, SCREEN_MARGIN), 0});
}
