// The scroll bars of the household and jobs panels, and the landmark panel's click.
#include "wired_window.h"

#include <functional>

namespace {

// PanelScrolling adds nothing to WiredWindow, so each test starts from the window its SetUp
// builds: extra windows wired and both tab strips enabled.
class PanelScrolling : public vt::WiredWindow {};

// The tests expect this top edge, in twips, to be minus the bar's value: a bar value of 400 gives
// -400.
int topOf(const QString& panel) { return vp::twipsRect(vs::ui().byName().get(panel, 0)).top(); }

TEST_F(PanelScrolling, BarsMoveTheirPanelsUpByTheirValue)
{
    // Each step acts on the scroll bar Vscroll1(bar) and then checks the top of the named panel.
    struct Step {
        int bar;
        std::function<void(QScrollBar*)> act;
        const char* panel;
        int top;
    };
    // The action and value helpers wrap triggerAction and setValue as callables, so one table can
    // mix both kinds of step.
    const auto action = [](QAbstractSlider::SliderAction a) { return [a](QScrollBar* b) { b->triggerAction(a); }; };
    const auto value = [](int v) { return [v](QScrollBar* b) { b->setValue(v); }; };
    // The steps run in order and each starts where the last one left off. A single step at the
    // maximum stays at -6600, so the value is clamped. PageStepSub on bar 3 takes -16700 to
    // -16100, which is a page of 600. The last step gives -6600 + 400 = -6200, so picHH moved only
    // with its own bar.
    const Step steps[] = {
        {2, action(QAbstractSlider::SliderSingleStepAdd), "picHH", -400},
        {2, action(QAbstractSlider::SliderPageStepAdd), "picHH", -1000},
        {2, action(QAbstractSlider::SliderToMaximum), "picHH", -6600},
        {2, action(QAbstractSlider::SliderSingleStepAdd), "picHH", -6600}, // stays at the end
        {3, action(QAbstractSlider::SliderToMaximum), "picEmp", -16700}, // jobs 17 and 18 in view
        {3, action(QAbstractSlider::SliderPageStepSub), "picEmp", -16100},
        {3, value(0), "picEmp", 0},
        {2, action(QAbstractSlider::SliderSingleStepSub), "picHH", -6200}, // the other panel kept its place
    };
    for (const Step& s : steps) {
        s.act(ui().byName().get<vp::ScrollBar>("Vscroll1", s.bar));
        EXPECT_EQ(topOf(s.panel), s.top) << s.panel;
    }
    // The scrolling changes only the panel's top edge; its height stays at 20000 twips.
    EXPECT_EQ(vp::twipsRect(ui().byName().get("picEmp", 0)).height(), 20000);
}

TEST_F(PanelScrolling, DraggingMovesThePanelOnlyWhenTheThumbIsReleased)
{
    auto* bar = ui().byName().get<vp::ScrollBar>("Vscroll1", 3);
    // setSliderDown(true) stands for the user holding the thumb. The panel must stay put while the
    // position changes and follow only on release.
    bar->setSliderDown(true);
    bar->setSliderPosition(1200);
    EXPECT_EQ(topOf("picEmp"), 0);
    bar->setSliderDown(false);
    EXPECT_EQ(topOf("picEmp"), -1200);
}

TEST_F(PanelScrolling, HealthBarIsDisabledAndMovesNothing)
{
    // Bar 6 has a range up to 2000 but is disabled. setValue still works on it from code, so the
    // test shows that picHlth does not follow this bar.
    auto* bar = ui().byName().get<vp::ScrollBar>("Vscroll1", 6);
    EXPECT_FALSE(bar->isEnabled());
    EXPECT_EQ(bar->maximum(), 2000);
    bar->setValue(600);
    EXPECT_EQ(topOf("picHlth"), 0);
}

TEST_F(PanelScrolling, ClickOnTheLandmarkEntryPanelDisablesTheLandmarkRows)
{
    // Clicks on picLan(0) and picLan(1) leave the rows enabled. Only picLan(2) clears enabledFlag,
    // and clicking it again does not turn the flag back on.
    auto* rows = ui().byName().get<vp::Picture>("picLan", 0);
    clickAt(rows, {2, 2});
    clickAt(ui().byName().get("picLan", 1), {2, 2});
    EXPECT_TRUE(rows->enabledFlag());

    clickAt(ui().byName().get("picLan", 2), {2, 2});
    EXPECT_FALSE(rows->enabledFlag());
    clickAt(ui().byName().get("picLan", 2), {2, 2});
    EXPECT_FALSE(rows->enabledFlag()); // stays disabled
}

} // namespace
