/*
 * Builds small screens from XML and checks where widgets land and what is drawn for them. Position
 * checks read the rectangle of a named widget, while drawing checks go through Drawn, which runs a
 * whole UI draw and picks out the shapes of one type. The expected numbers rest on a canvas 720
 * wide and 1280 high.
 */
#include "platform/graphics/Camera.h"
#include "platform/render/DrawList2D.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiInspector.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "support/UiTest.h"

namespace {

using Layout = UiTest;

// Keeps the order of the draw commands, which lets a test match shapes by index to the widgets in
// its XML. The result is empty when no shape of this type was drawn.
template <class Shape>
std::vector<Shape> Drawn() {
    DrawList2D list;
    Ui::Draw(list);
    std::vector<Shape> shapes;
    for (const DrawCommand2D& command : list.commands) {
        if (const auto* shape = std::get_if<Shape>(&command.shape)) shapes.push_back(*shape);
    }
    return shapes;
}

TEST_F(Layout, PlacesAChildByTheRules) {
    // In the first case x is padding 10 plus side margin 2, y is 10 + 20 + gap 5 + top margin 1 =
    // 36, and the width is 720 - 20 - 4 = 696. In the second, the 1200 left under the fixed 80 is
    // shared 1 to 2, so X starts at 80 + 400. The grid's columns are (720 - 2 * 30) / 3 = 220
    // wide, and its fourth cell stands alone in the second row, centred at (720 - 220) / 2 = 250.
    // The scaled case shrinks 100 to 25 around its left edge 310, then moves by 5 to 315.
    const std::pair<std::string, Rect> cases[] = {
        {R"(<Column padding="10" gap="5"><Stack height="20"/><Stack name="X" height="30" margin="1 2"/></Column>)",
         {12, 36, 696, 30}},
        {R"(<Column><Stack height="80"/><Stack grow="1"/><Stack name="X" grow="2"/></Column>)",
         {0, 480, 720, 800}},
        {R"(<Column align="right" justify="end"><Stack name="X" size="20"/></Column>)", {700, 1260, 20, 20}},
        {R"(<Row justify="spread"><Stack size="20"/><Stack name="X" size="20"/><Stack size="20"/></Row>)",
         {350, 630, 20, 20}},
        // Too little room: the long child gives way, the short and the fixed keep their widths.
        {R"(<Row><Stack width="120"/><Row><Stack width="900"/></Row><Row name="X"><Stack size="100"/></Row></Row>)",
         {620, 590, 100, 100}},
        {R"(<Grid columns="3" gap="30" justify="center"><Repeat count="3"><Stack height="50"/></Repeat>
            <Stack name="X" height="10"/></Grid>)",
         {250, 80, 220, 10}},
        {R"(<Column anchor="center" padding="10"><Stack size="100 60"/>
            <Stack name="X" anchor="top-right" margin="-5" size="20"/></Column>)",
         {405, 595, 20, 20}},
        {R"(<Stack name="X" anchor="bottom-fill" min-height="40" max-width="600"/>)", {60, 1240, 600, 40}},
        {R"(<Column><Object><Stack height="7"/></Object><Stack active="false" height="9"/>
            <Stack name="X" height="1"/></Column>)",
         {0, 7, 720, 1}},
        {R"(<Stack name="X" size="100 10" pivot="0 0.5" scale="0.25 1 1" position="5 7 0"/>)",
         {315, 642, 25, 10}},
        {R"(<Image name="X" anchor="top-left" sprite="Image/Icon/star_2" height="32"/>)", {0, 0, 112, 32}},
    };
    for (const auto& [xml, expected] : cases) {
        Show("<Canvas>" + xml + "</Canvas>");
        EXPECT_EQ(RectOf("X"), expected) << xml;
    }
}

TEST_F(Layout, FollowsEveryKindOfChangeAtOnce) {
    Show(R"(<Canvas><Row><Column><Text name="Label" text="a"/></Column><Stack name="A" size="50"/>
            <Stack name="X" size="10"/></Row></Canvas>)");
    const float start = RectOf("X").x;

    Named("A").SetWidth(80);
    EXPECT_EQ(RectOf("X").x, start + 30);
    // An inactive widget gives up its room: X goes back by the whole 80, which is 50 less than the
    // start.
    Named("A").SetActive(false);
    EXPECT_EQ(RectOf("X").x, start - 50);
    Named<Text>("Label").SetText("a much longer text");
    EXPECT_GT(RectOf("X").x, start + 100);
    Named("X").Owner().SetSiblingIndex(0);
    EXPECT_EQ(RectOf("X").x, 0);
    Named("X").MoveCenterTo({300, 200});
    EXPECT_EQ(RectOf("X").Center(), (Vec2{300, 200}));
}

TEST_F(Layout, LabelsWrapThenShrinkAndOwnUpWhenCutOff) {
    Show(R"(<Canvas><Column align="left">
        <Text name="Wraps" width="200" text="one two three four five six"/>
        <Text name="Shrinks" width="200" size="40" lines="1" text="Recruit heroes"/>
        <Text name="Cut" width="60" height="30" text="far more words than could ever fit"/>
        </Column></Canvas>)");
    const std::vector<TextShape> texts = Drawn<TextShape>();
    ASSERT_EQ(texts.size(), 3u);

    EXPECT_GT(texts[0].text->lineCount, 1);
    // The XML gives this label no size, so 26 is the default, and wrapping must leave it
    // unchanged.
    EXPECT_EQ(texts[0].text->fontSize, 26);
    EXPECT_EQ(RectOf("Wraps").height, texts[0].text->size.y);
    EXPECT_EQ(texts[1].text->lineCount, 1);
    EXPECT_LT(texts[1].text->fontSize, 40);
    EXPECT_EQ(texts[2].text->fontSize, Text::SMALLEST_SIZE);

    EXPECT_FALSE(Named<Text>("Wraps").IsCutOff());
    EXPECT_FALSE(Named<Text>("Shrinks").IsCutOff());
    EXPECT_TRUE(Named<Text>("Cut").IsCutOff());
}

TEST_F(Layout, AFillCropsTheImageAndDoesNotSquashIt) {
    Show(R"(<Canvas><Image sprite="Image/Icon/star" size="200 100" fill="bottom" amount="0.25"/></Canvas>)");
    // The star fits into 200 by 100 as a square of 100, with 50 free on either side. A quarter
    // filled from the bottom leaves the lowest 25 of its height, from y 75, and the texture is cut
    // to the same quarter, from 0.75 down.
    const ImageShape image = Drawn<ImageShape>().at(0);
    EXPECT_EQ(image.rect, (Rect{50, 75, 100, 25}));
    EXPECT_EQ(image.uv, (Rect{0, 0.75f, 1, 0.25f}));
}

TEST_F(Layout, AListDrawsOnlyTheCellsInItsWindow) {
    Show(R"(<Canvas><ScrollView height="300" gap="0" bar-color="clear">
        <Repeat count="200"><Stack height="100" background="card"/></Repeat></ScrollView></Canvas>)");
    // Three cells of 100 fill the window of 300, and one more is drawn, out of 200.
    EXPECT_EQ(Drawn<BoxShape>().size(), 4u);
}

TEST_F(Layout, AWorldCanvasFollowsItsObjectThroughTheMainCamera) {
    Show(R"(<Object position="2 0 1"><WorldCanvas position="0 2 0">
        <Stack name="Bar" size="60 10" background="danger"/></WorldCanvas></Object>)");
    EXPECT_TRUE(Drawn<BoxShape>().empty());

    const Object& camera = Instantiate(R"(<Camera main="true" position="0 27 -46" rotation="28 0 0"/>)");
    EXPECT_EQ(Drawn<BoxShape>().size(), 1u);
    // The world point is the object's place plus the canvas's own offset: (2, 0, 1) + (0, 2, 0).
    const Vec2 expected = *camera.Get<Camera>()->WorldToScreen({2, 2, 1});
    EXPECT_LT((RectOf("Bar").Center() - expected).Length(), 0.01f);
    EXPECT_EQ(Ui::HitTest(expected), nullptr);
}

TEST_F(Layout, TheWidgetSheetFitsInEveryScript) {
    for (const std::string script : {"", "Cyrillic", "Cjk", "Thai", "Devanagari"}) {
        _screen = &Instantiate("<Object base=\"UI/WidgetSheet" + script + "\"/>");
        for (const WidgetReport& widget : UiInspector::ShownWidgets())
            EXPECT_FALSE(widget.cutOff) << widget.text;
        _screen->Destroy();
    }
}

}  // namespace
