/*
 * Starts the real program for each test over the test database, with domain registration set and
 * each request to end the program counted in `ended`, then drives it the way a user would.
 * openCase swaps in a lookup runner that fills in and accepts the Open Case dialog without
 * waiting, and TearDown puts back one that runs the dialog modally. clickCell clicks whatever
 * widget lies on top at a cell's centre, so a disabled or covered cell gets no click.
 */
#include "app_fixture.h"

#include "domains/register_domains.h"

#include "shell/commands/lookup.h"
#include "platform/controls.h"

#include <QApplication>
#include <QTest>

namespace vt {

void AppTest::SetUp()
{
    vs::setDomainRegistration(vs::registerDomains);
    vs::setEndProgram([this] { ++ended; });
    program = vs::Program::start(db.dir(), vs::SplashMode::Modeless);
    ASSERT_TRUE(program) << "the program did not start";
    program->splash().hide();
}

void AppTest::TearDown()
{
    program.reset();
    // Set after the program is reset, so the next program starts with a runner that runs the
    // dialog modally through exec.
    vs::setLookupRunner([](vs::SampleFind& d) { d.exec(); });
}

bool AppTest::openCase(const QString& id)
{
    bool closed = false;
    // Captures `id` and `closed` by reference; this is sound only because the runner is called
    // inside cmdOpen_Click below. `closed` is true only when pressing OK accepted the dialog.
    vs::setLookupRunner([&](vs::SampleFind& d) {
        d.show();
        d.txtSampleID->setValue(id);
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        closed = d.result() == QDialog::Accepted;
        d.hide();
    });
    vs::cmdOpen_Click();
    return closed;
}

void AppTest::clickCell(const QString& row, int k)
{
    vp::CellRow* r = f().row(row);
    // Pending events are handled first so the cell's position is mapped on the row as it is now
    // laid out.
    QCoreApplication::processEvents();
    // Clicked where the user would click: whatever lies on top there (a disabled panel's
    // blocker, another tab) takes the click.
    const QPoint global = r->mapToGlobal(r->cellCentre(k));
    QWidget* top = QApplication::widgetAt(global);
    // When no on-screen widget is found at the point, the main window's child there is clicked
    // instead.
    if (!top) top = w().childAt(w().mapFromGlobal(global));
    ASSERT_NE(top, nullptr) << "nothing at cell " << k << " of " << row.toStdString();
    QTest::mouseClick(top, Qt::LeftButton, {}, top->mapFromGlobal(global));
}

void AppTest::clickButton(const QString& name, int index)
{
    auto* b = f().get<QAbstractButton>(name, index);
    // A disabled button is reported but the test goes on; QAbstractButton::click does nothing on a
    // disabled button.
    EXPECT_TRUE(b->isEnabled()) << name.toStdString() << " is disabled";
    b->click();
}

void AppTest::type(const QString& name, const QString& text, int index) { f().setText(name, text, index); }

void AppTest::selectTab(int tab) { w().SSTab1().setTab(tab); }

void AppTest::typePeriod(int tab, const QStringList& start, const QStringList& end)
{
    const QStringList startBoxes = {"txtYear", "cboMonth", "cbo3rd"};
    const QStringList endBoxes = {"txtYear1", "cboMonth1", "cbo3rd1"};
    // Fields are matched by position, so {"1996", "SEP"} types txtYear and cboMonth and leaves
    // cbo3rd as it is.
    for (int i = 0; i < start.size(); ++i)
        if (!start.at(i).isEmpty()) type(startBoxes.at(i), start.at(i), tab);
    for (int i = 0; i < end.size(); ++i)
        if (!end.at(i).isEmpty()) type(endBoxes.at(i), end.at(i), tab);
}

} // namespace vt
