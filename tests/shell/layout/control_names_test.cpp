// Every control constant names a control the program's windows build, of the kind the constant
// tells: a constant that drifted from the layout would otherwise fail only when its code runs.
#include "support/app_fixture.h"

#include "shell/questions/questions.h"
#include "shell/layout/control_names.h"
#include "shell/window/main_window.h"

namespace vt {
namespace {

class ControlNamesTest : public AppTest {};

// The controls named `name` (a plain control, or every element of an array) in the windows.
std::vector<QWidget*> controlsNamed(const QString& name, const std::vector<QWidget*>& windows)
{
    std::vector<QWidget*> found;
    for (QWidget* window : windows)
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->objectName() == name || w->objectName().startsWith(name + "(")) found.push_back(w);
    return found;
}

TEST_F(ControlNamesTest, EveryConstantNamesABuiltControlOfItsKind)
{
    ASSERT_TRUE(openCase());
    f().buildAll();
    clickButton("cmdQuestion", 0); // the question window holds the question texts of tabs 0 to 5
    std::vector<QWidget*> windows = {&w()};
    for (vs::QuestionWindow* q : {vs::frmQuestion(), vs::frmHlthQ()})
        if (q) windows.push_back(q);

    int checked = 0;
    for (const vs::ctl::Entry& e : vs::ctl::every()) {
        const std::vector<QWidget*> found = controlsNamed(e.name.name(), windows);
        EXPECT_FALSE(found.empty()) << e.name.name().toStdString() << " names no control";
        for (QWidget* w : found)
            EXPECT_TRUE(e.isKind(w)) << w->objectName().toStdString() << " is a " << w->metaObject()->className();
        ++checked;
    }
    EXPECT_GT(checked, 200);
}

TEST_F(ControlNamesTest, TheNumberedRowsNameTheirRows)
{
    EXPECT_EQ(vs::ctl::memberRow(1).name(), "lblHH1");
    EXPECT_EQ(vs::ctl::memberRow(20).name(), "lblHH20");
    EXPECT_EQ(vs::ctl::jobLane(1, true).name(), "lblEmpT");
    EXPECT_EQ(vs::ctl::jobLane(18, false).name(), "lblEmp18B");
    EXPECT_EQ(vs::ctl::jobCaptionRow(1, false).name(), "lblEmpBCap");
    EXPECT_EQ(vs::ctl::jobCaptionRow(2, true).name(), "lblEmpTCap2");
    // Outside the rows: no control, so a lookup fails as for a missing one.
    EXPECT_TRUE(vs::ctl::memberRow(21).name().isEmpty());
    EXPECT_TRUE(vs::ctl::jobLane(0, true).name().isEmpty());
}

} // namespace
} // namespace vt
