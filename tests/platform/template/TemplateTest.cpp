/*
 * Checks how XML becomes objects: values, styles, fields and handlers are bound to two small
 * components, templates are expanded, and mistakes are reported. Knob receives values and an
 * event, while Console collects knobs in its fields and offers the handler that their events call.
 * Expansion is compared as a one-line outline of names, errors by the file, line and wording of
 * the message.
 */
#include <gmock/gmock.h>

#include "platform/template/Binder.h"
#include "platform/template/Template.h"
#include "support/EngineTest.h"

namespace {

enum class Side { LEFT, RIGHT };

class Knob : public Component {
public:
    void Bind(Binder& bind) override {
        BIND_VALUE(_amount);
        BIND_VALUE(_tint);
        bind.Event("turn", _turn);
    }

    int _amount = 0;
    Color _tint;
    Handler _turn;
};
REGISTER_COMPONENT(Knob);

// The main knob has to be bound, or instantiation fails; the two collections may stay empty.
class Console : public Component {
public:
    void Bind(Binder& bind) override {
        BIND_FIELD(_main);
        BIND_OPTIONAL_FIELD(_all);
        BIND_OPTIONAL_FIELD(_bySide);
        BIND_HANDLER(Pick);
    }
    void Pick(Side side) { _picked = side; }

    Knob* _main = nullptr;
    std::vector<Knob*> _all;
    // Holds objects rather than knobs and is indexed by the name of the side, so right in the XML
    // fills Side::RIGHT.
    EnumArray<Side, Object*> _bySide;
    std::optional<Side> _picked;
};
REGISTER_COMPONENT(Console);

// Writes children in brackets after their parent, depth first: a crate holding a and b becomes
// crate(a b).
std::string Outline(const Object& object) {
    std::string outline;
    for (const Object* child : object.Children()) outline += (outline.empty() ? "" : " ") + Outline(*child);
    return object.Name() + (outline.empty() ? "" : "(" + outline + ")");
}

using TemplateTest = EngineTest;

TEST_F(TemplateTest, BindsFieldsHandlersAndStyles) {
    Define("UI/Theme",
           R"(<Theme><Color name="ink" value="#FF0000"/><Style tag="Knob" amount="1" tint="ink@0.5"/>
                          <Style name="loud" amount="11"/></Theme>)");
    const auto* console = Instantiate(R"xml(<Console>
        <Knob field="_main _all[] _bySide[right]" turn="Pick(right)"/>
        <Object><Knob field="_all[2]" style="loud" turn="Pick"/></Object></Console>)xml")
                              .Get<Console>();

    // Empty brackets append, a number picks the place, so two knobs make a list of three.
    ASSERT_EQ(console->_all.size(), 3);
    EXPECT_EQ(console->_bySide[Side::RIGHT], &console->_main->Owner());
    EXPECT_EQ(console->_main->_amount, 1);
    EXPECT_EQ(console->_all[2]->_amount, 11);
    // The loud style replaces the amount of the tag's style but leaves its tint, which is ink at
    // half opacity.
    EXPECT_EQ(console->_all[2]->_tint, (Color{1, 0, 0, 0.5f}));

    EXPECT_EQ(console->_main->_turn.Name(), "Console::Pick(right)");
    // An argument written in the XML wins over the one passed with the event; without one, as in
    // the second knob, the passed value is used.
    console->_main->_turn("left");
    EXPECT_EQ(console->_picked, Side::RIGHT);
    console->_all[2]->_turn("left");
    EXPECT_EQ(console->_picked, Side::LEFT);
}

TEST_F(TemplateTest, InheritsThroughParametersSlotsAndOverrides) {
    Define("Parts/Crate", R"(<Object name="crate"><Param name="lid"/><Param name="extra" default=""/>
        <Object name="${lid}"/><Object name="extra" if="${extra}"/><Object name="inside"><Slot/></Object>
        <Slot name="label"><Object name="blank"/></Slot></Object>)");
    // Contents given to a Chest land in the lining, which itself fills the unnamed slot of the
    // Crate, hence inside(lining(x)).
    Define("Parts/Chest", R"(<Crate lid="top" name="chest"><Object name="lining"><Slot/></Object></Crate>)");

    // An empty extra drops its object, and blank stands in while nobody fills the label slot. In
    // the repeat, a:1 splits into p and q and the index counts from 0, giving a10 and b21;
    // mirroring arm_l adds arm_r.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Crate lid="a" extra="yes"><Object name="x"/></Crate>)", "crate(a extra inside(x) blank)"},
        {R"(<Chest><Object name="x"/><Object name="y" slot="label"/></Chest>)",
         "chest(top inside(lining(x)) y)"},
        {R"(<Chest><Override name="top"><Object name="x"/></Override><Override name="inside" if="false"/></Chest>)",
         "chest(top(x) blank)"},
        {R"(<Object name="o"><Repeat each="a:1 b:2" as="p q"><Object name="${p}${q}${index}"/></Repeat>
            <Object name="arm_l" mirror="true"/></Object>)",
         "o(a10 b21 arm_l arm_r)"},
    };
    for (const auto& [xml, outline] : cases) EXPECT_EQ(Outline(Instantiate(xml)), outline);
}

TEST_F(TemplateTest, AMistakeNamesItsFileAndLine) {
    Define("Parts/Loop", "<Object>\n<Loop/></Object>");
    const std::pair<const char*, const char*> cases[] = {
        {"<Object>\n\n<Knob amuont='1'/></Object>", ".xml:3: <Knob> has no attribute 'amuont'"},
        {"<Object>\n<Knob amount='lots'/></Object>", ".xml:2: 'amount' cannot be 'lots'"},
        {"<Object>\n<Console/></Object>", ".xml:2: nothing is bound to Console._main"},
        {"<Console>\n<Object field='_main'/></Console>", ".xml:2: <Object> does not fit Console._main"},
        {"<Console>\n<Knob turn='Pick(up)'/></Console>", ".xml:2: Console::Pick does not take (up)"},
        {"<Knob turn='Nothing'/>", ".xml:1: no component has the handler 'Nothing'"},
        {"<Knob style='odd'/>", ".xml:1: the theme has no style 'odd'"},
        {"<Object>\n<Knbo/></Object>", ".xml:2: <Knbo>: there is no such component"},
        {"<Object>\n<Knob></Object>", ".xml:2: Start-end tags mismatch"},
        {"<Loop/>", "Parts/Loop.xml:2: 'Parts/Loop' is its own base"},
    };
    for (const auto& [xml, message] : cases) {
        // The init-capture gives the lambda an ordinary reference, since capturing a structured
        // binding directly is not accepted everywhere.
        EXPECT_THAT([&xml = xml] { Instantiate(xml); },
                    testing::ThrowsMessage<TemplateError>(testing::HasSubstr(message)));
    }
}

}  // namespace
