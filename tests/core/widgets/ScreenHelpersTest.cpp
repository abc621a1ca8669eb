/*
 * Runs two helpers on a test screen: HoldRepeat, which repeats an action while a widget is held,
 * and CellList, which fills a container with pooled cells.
 */
#include "core/widgets/CellList.h"
#include "core/widgets/HoldRepeat.h"
#include "support/UiTest.h"

namespace {

using ScreenHelpers = UiTest;

TEST_F(ScreenHelpers, AHoldRepeatsEverSoonerUntilItFailsOrHides) {
    Show("<Canvas/>");
    HoldRepeat hold;
    int bought = 0;
    const auto begin = [&] {
        bought = 0;
        hold.Begin(*_screen->Get<Widget>(), [&] {
            // The action ends the hold from within its own call, so HoldRepeat must cope with
            // being stopped while it runs the action.
            if (++bought == 12) hold.End();
        });
    };

    begin();
    RunFor(0.75f);
    EXPECT_EQ(bought, 0);
    // Two purchases fall within the first 1.6 s and ten more within the next 2.7 s, so those come
    // less than 0.27 s apart on average.
    RunFor(0.85f);
    EXPECT_EQ(bought, 2);
    RunFor(2.7f);
    EXPECT_EQ(bought, 12);
    EXPECT_FALSE(hold.IsHeld());

    begin();
    RunFor(1);
    // Hiding the widget ends the hold for good; showing it again must not resume it.
    _screen->SetActive(false);
    _screen->SetActive(true);
    RunFor(2);
    EXPECT_EQ(bought, 1);
}

TEST_F(ScreenHelpers, AListKeepsItsOrderAndLeavesOtherListsCellsAlone) {
    ResourceManager::Initialize();
    Define("UI/Cell", R"(<Row height="50"/>)");
    Show(R"(<Canvas><Column name="Root"/></Canvas>)");
    Object& root = *_screen->Find("Root");
    CellList<Widget> cells("UI/Cell");

    for (int i = 0; i < 3; ++i) cells.Add(root);
    cells.Remove(*cells.All()[0]);
    // Two cells of height 50 remain, so the end of the list is at 100. A pooled cell that kept its
    // old place among the children would come out at 0.
    EXPECT_EQ(cells.Add(root).ScreenRect().y, 100) << "a reused cell goes to the end";

    // The pool takes the cells back behind the list's back, and `others` may now be given one that
    // `cells` once held. `cells` has to notice that it lost them, or its Clear would take the cell
    // away from the other list.
    ResourceManager::ReleaseAll();
    CellList<Widget> others("UI/Cell");
    const Widget& taken = others.Add(root);
    EXPECT_TRUE(cells.IsEmpty());
    cells.Clear();
    EXPECT_TRUE(taken.IsShown());
}

}  // namespace
