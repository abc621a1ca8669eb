/*
 * Sets the screen, the safe area or the dpi of the test device, shows a small tree of widgets and
 * checks the sizes and directions that result. After a change to a screen already on display, Step
 * has to run before the layout can be expected to follow.
 */
#include "platform/ui/Canvas.h"
#include "support/UiTest.h"

namespace {

using Fitting = UiTest;

TEST_F(Fitting, TheReferenceSizeFitsPhonesAndTablets) {
    Show("<Canvas/>");
    // The scale is the smaller of width / 720 and height / 1280, so at least 720 by 1280 units
    // fit. For 1536 by 2048 that is min(2.13, 1.6) = 1.6, which gives 960 by 1280.
    const std::pair<Vec2, Vec2> cases[] = {
        {{1080, 2520}, {720, 1680}}, {{1536, 2048}, {960, 1280}}, {{360, 640}, {720, 1280}}};
    for (const auto& [pixels, units] : cases) {
        _device.SetResolution(RoundToInt(pixels.x), RoundToInt(pixels.y));
        Step();
        EXPECT_LT((_screen->Get<Canvas>()->Size() - units).Length(), 0.01f) << pixels.x;
    }
}

TEST_F(Fitting, APanelFollowsTheSafeAreaAtItsEnabledEdges) {
    Show(R"(<Canvas><Stack name="All" component="SafeAreaController"/>
        <Stack name="NotBottom" component="SafeAreaController" enableMinY="false"/></Canvas>)");
    EXPECT_EQ(RectOf("All"), (Rect{0, 0, 720, 1280}));

    _device.EditFacts().safeArea = Rect{45, 80, 630, 1160};
    Step();
    EXPECT_EQ(RectOf("All"), (Rect{45, 80, 630, 1160}));
    // The top inset of 80 still applies, but the panel runs on to the lower edge of the screen:
    // 1280 - 80 = 1200.
    EXPECT_EQ(RectOf("NotBottom"), (Rect{45, 80, 630, 1200}));
}

TEST_F(Fitting, TheDragThresholdIsHalfACentimetre) {
    _device.EditFacts().dpi = 440;
    Show("<TouchSensitive/>");
    // Half a centimetre at 440 dpi is 440 / 2.54 / 2 = 86.6 pixels, cut to 86.
    EXPECT_EQ(Input::DragThreshold(), 86);
}

TEST_F(Fitting, ABillboardFacesTheWayOfTheCamera) {
    const Object& camera = Instantiate(R"(<Camera main="true" rotation="28 40 0"/>)");
    // The parent is turned by 90 degrees and the sign stands off to the side. It must cancel the
    // parent's turn and copy the camera's direction, not look at the camera's position. Comparing
    // Up as well rules out a roll.
    Show(R"(<Object rotation="0 90 0"><CameraFacingBillboard name="Sign" position="3 0 0"/></Object>)");
    EXPECT_LT(Distance(_screen->Find("Sign")->Forward(), camera.Forward()), 1e-4f);
    EXPECT_LT(Distance(_screen->Find("Sign")->Up(), camera.Up()), 1e-4f);
}

}  // namespace
