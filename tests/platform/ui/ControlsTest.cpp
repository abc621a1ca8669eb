/*
 * Plays a finger, wheel and keyboard on buttons, toggles, lists, dropdowns and text fields, and
 * compares what they report. The controls sit on a canvas with an Ear, whose handler writes each
 * event into a shared string; reading it also empties it, so a check sees just the events since
 * the last one. Positions are worked out from the sizes in the XML.
 */
#include "platform/template/Binder.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiInspector.h"
#include "platform/ui/widgets/Dropdown.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/ScrollView.h"
#include "platform/ui/widgets/Toggle.h"
#include "support/UiTest.h"

namespace {

std::string heard;

class Ear : public Component {
public:
    void Bind(Binder& bind) override { BIND_HANDLER(Hear); }
    void Hear(std::string_view what) { heard += std::string(what) + " "; }
};
REGISTER_COMPONENT(Ear);

class Controls : public UiTest {
protected:
    void ShowControls(const std::string& xml) { Show("<Canvas component='Ear'>" + xml + "</Canvas>"); }
    // Trims the space that follows the last word, so a single event compares as a bare word.
    static std::string Heard() { return std::string(Trim(std::exchange(heard, {}))); }

    // Twenty cells of 100 make 2000 of content in a window of 500, so the list can scroll by 1500.
    void ShowList() {
        ShowControls(R"xml(<ScrollView name="List" anchor="top-fill" height="500" gap="0"><Repeat count="20">
            <Button name="Cell${i}" height="100" click="Hear(${i})" up="Hear(up)"/></Repeat></ScrollView>)xml");
    }
};

TEST_F(Controls, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    ShowControls(R"xml(<Button name="B" size="100" down="Hear(down)" up="Hear(up)" click="Hear(click)">
        <Badge name="Badge"/></Button>)xml");
    const Vec2 center = RectOf("B").Center();

    Tap("B");
    EXPECT_EQ(Heard(), "down up click");
    // The badge takes no press for itself; the button around it does.
    Tap("Badge");
    EXPECT_EQ(Heard(), "down up click");

    Press(center);
    MoveTo({5, 5});
    // Lifting elsewhere still ends the press with an up, but it is no click.
    Lift();
    EXPECT_EQ(Heard(), "down up");

    Press(center);
    // The reset ends the press, so the later lift must not add a second up. Hiding the button
    // below does the same, even if it is shown again before the lift.
    Input::Reset();
    Lift();
    EXPECT_EQ(Heard(), "down up");

    Press(center);
    Named("B").SetActive(false);
    Named("B").SetActive(true);
    Lift();
    EXPECT_EQ(Heard(), "down up");

    Named<Button>("B").SetInteractable(false);
    Tap("B");
    EXPECT_EQ(Heard(), "");
}

TEST_F(Controls, WhatIsInFrontTakesThePress) {
    ShowControls(R"xml(<Button name="B" size="100" click="Hear(button)"/><Image sprite="Image/Icon/finger"/>
        <Canvas name="Dialog" active="false" order="5" background="dim" click="Hear(backdrop)">
        <Stack size="300" background="card"/></Canvas>)xml");
    EXPECT_EQ(Ui::HitTest({5, 5}), nullptr);
    Tap("B");
    EXPECT_EQ(Heard(), "button");

    Named("Dialog").SetActive(true);
    // The dialog's card covers the button and swallows the tap, without passing it on to the
    // backdrop's click.
    Tap("B");
    EXPECT_EQ(Heard(), "");
    EXPECT_FALSE(UiInspector::FindPressPoint(Named("B")));
    Tap(Vec2{5, 5});
    EXPECT_EQ(Heard(), "backdrop");
}

TEST_F(Controls, OneToggleOfAGroupIsOn) {
    ShowControls(R"xml(<Column><Tab name="A" on="true" change="Hear"/><Tab name="B" change="Hear"/>
        <Switch name="S" change="Hear"/></Column>)xml");
    Tap("B");
    Tap("B");
    // The first tap turns A off and then B on; the second leaves B on and reports nothing.
    EXPECT_EQ(Heard(), "false true");
    EXPECT_FALSE(Named<Toggle>("A").IsOn());

    // Setting a toggle from code moves the group along but calls no handler, as the next check
    // shows.
    Named<Toggle>("A").SetOn(true);
    EXPECT_FALSE(Named<Toggle>("B").IsOn());
    Tap("S");
    Tap("S");
    EXPECT_EQ(Heard(), "true false");
}

TEST_F(Controls, ADragScrollsGlidesAndCancelsThePressOnACell) {
    ShowList();
    auto& list = Named<ScrollView>("List");
    Press({300, 450});
    // A move of 3 is still a tap, and y 450 falls on cell 4, which spans 400 to 500.
    MoveTo({300, 447});
    Lift();
    EXPECT_EQ(Heard(), "up 4");

    Press({300, 450});
    // Five moves of 30 drag the list by 150 and cancel the click, so the cell hears just the up.
    for (float y = 420; y >= 300; y -= 30) MoveTo({300, y});
    Lift();
    EXPECT_EQ(Heard(), "up");
    const float released = list.Position();
    EXPECT_GE(released, 150);

    Step(5);
    EXPECT_GT(list.Position(), released + 50);
    Tap(Vec2{300, 250});
    EXPECT_EQ(Heard(), "") << "a finger that stops a glide taps nothing";
}

TEST_F(Controls, AListKeepsWithinItsContent) {
    ShowList();
    auto& list = Named<ScrollView>("List");
    EXPECT_EQ(Ui::HitTest({300, 550}), nullptr) << "cells outside the window cannot be touched";

    Press({300, 100});
    MoveTo({300, 400});
    // The list may be pulled beyond its start while held, and returns to 0 after the lift.
    EXPECT_LT(list.Position(), 0);
    Lift();
    RunFor(2);
    EXPECT_EQ(list.Position(), 0);

    Input::PushWheel(-100);
    RunFor(2);
    EXPECT_NEAR(list.Position(), 1500, 0.01f);

    UiInspector::ScrollIntoView(Named("Cell3"));
    EXPECT_NEAR(RectOf("Cell3").y, 0, 0.01f);
    // The list stands at 300 and shows up to 800. Cell 12 ends at 1300, so it is moved just far
    // enough, to 800, to bring that end to the window's edge.
    UiInspector::ScrollIntoView(Named("Cell12"));
    EXPECT_NEAR(RectOf("Cell12").Bottom(), 500, 0.01f);

    // Six cells leave 600 of content, so the list has to come back from 800 to 100.
    for (int i = 6; i < 20; ++i) Named("Cell" + std::to_string(i)).SetActive(false);
    EXPECT_NEAR(RectOf("Cell5").Bottom(), 500, 0.01f);
}

TEST_F(Controls, ADropdownOffersItsOptionsOnTheScreen) {
    ShowControls(
        R"xml(<Dropdown name="D" anchor="bottom-right" options="red|green|blue" change="Hear"/>)xml");
    // Asked anew at each use, since the items exist just while the dropdown is open.
    const auto items = [&] { return _screen->GetAllInChildren<Toggle>(); };

    Tap("D");
    ASSERT_EQ(items().size(), 3u);
    // At the bottom of the screen the items have to open upwards.
    EXPECT_LE(items()[2]->ScreenRect().Bottom(), RectOf("D").y);
    EXPECT_LE(items()[2]->ScreenRect().Right(), 720);
    Tap(items()[2]->ScreenRect().Center());
    EXPECT_EQ(Heard(), "2");
    EXPECT_EQ(Named("D").Caption(), "blue");
    EXPECT_TRUE(items().empty());

    Tap("D");
    Tap(Vec2{5, 5});
    EXPECT_TRUE(items().empty());
    Tap("D");
    // Hiding the screen closes the open list too, and closing without a choice reports no change.
    _screen->SetActive(false);
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(Heard(), "");
}

TEST_F(Controls, AnInputFieldEditsWholeCharactersUpToItsLimit) {
    ShowControls(R"xml(<InputField name="F" limit="4" submit="Hear"/>)xml");
    auto& field = Named<InputField>("F");
    const auto type = [&](const char* text, std::initializer_list<Key> keys = {}) {
        Input::PushText(text);
        for (const Key key : keys) Input::PushKey(key);
        Step();
    };

    type("deaf");
    EXPECT_EQ(field.GetText(), "");
    Tap("F");
    // The line break is dropped and the limit counts characters, not bytes, which leaves aя한국. The
    // caret then steps back over 국, and the backspace takes 한.
    type("aя\n한국어", {Key::LEFT, Key::BACKSPACE});
    EXPECT_EQ(field.GetText(), "aя국");

    Input::PushComposition("に");
    // While a composition is open, the backspace must not reach the text already entered.
    Input::PushKey(Key::BACKSPACE);
    Step();
    // The new character goes in at the caret, giving aя日국; Home and Delete then remove the a, and
    // Enter submits the rest and drops the focus.
    type("日", {Key::HOME, Key::DELETE, Key::ENTER});
    EXPECT_EQ(Heard(), "я日국");
    EXPECT_FALSE(field.IsFocused());

    Tap("F");
    Tap(Vec2{5, 5});
    EXPECT_FALSE(field.IsFocused());
}

}  // namespace
