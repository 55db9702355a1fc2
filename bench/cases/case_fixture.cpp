/*
 * Builds case "0013-002" in a temporary database with one multi-row INSERT per table, and drives
 * the real program started over it. The constructor starts the program, hides its splash, shows
 * the main window and builds every page. openCase swaps in a lookup runner that types the
 * identifier and presses OK, then calls File, Open Case. Each step ends by processing events, so
 * the repaints it asked for are finished when it returns. The destructor puts back the runner that
 * shows the dialog itself.
 */
#include "cases/case_fixture.h"

#include "domains/register_domains.h"
#include "shell/commands/lookup.h"
#include "shell/window/main_window.h"
#include "platform/controls.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>

namespace vb {

namespace {

// One INSERT of many rows; every value is made here, none comes from outside.
void insertRows(const vt::TempDatabase& db, const QString& head, const QStringList& rows)
{
    // An empty list sends no statement, so fillLandmarks(db, 0) writes nothing.
    if (!rows.isEmpty()) db.exec(head + " VALUES " + rows.join(','));
}

// Wraps a text in single quotes for the SQL; the texts made in this file contain none.
QString q(const QString& s) { return "'" + s + "'"; }

// A period's stored fields: start and end cells, as the program writes them.
QString period(int start, int end) { return QString("'1996', %1, '%2'").arg(start).arg(end); }

} // namespace

void fillLandmarks(const vt::TempDatabase& db, int count)
{
    QStringList rows;
    for (int i = 0; i < count; ++i) {
        // Start cells cycle through 1 to 70, so a three-cell landmark ends by cell 72: i = 69
        // gives 70 to 72, and i = 70 starts again at 1.
        const int s = 1 + i % 70;
        rows << QString("('0013-002', %1, %2)").arg(period(s, s + 2), q("Event " + QString::number(i)));
    }
    insertRows(db, "INSERT INTO tblLandmark (SampleID, SYear, SIndex, EIndex, Event)", rows);
}

void fillHeavyCase(const vt::TempDatabase& db)
{
    fillLandmarks(db, 60);
    QStringList rows;
    for (int i = 0; i < 40; ++i) {
        // Starts run from 1 to 66 in steps of 9 modulo 66, ending by cell 71: i = 8 gives 72 % 66
        // = 6, so cells 7 to 12.
        const int s = 1 + (i * 9) % 66;
        rows << QString("('0013-002', %1, '%2 Elm St', 'Dover', 'DE', '19901')").arg(period(s, s + 5)).arg(i);
    }
    insertRows(db, "INSERT INTO tblAddress (SampleID, SYear, SIndex, EIndex, Address, City, State, Zip)", rows);

    rows.clear();
    for (int member = 1; member <= 20; ++member)
        for (int p = 0; p < 3; ++p) {
            // A member's three periods start 24 cells apart, shifted by member % 5: member 4, p =
            // 2 gives cells 53 to 68.
            const int s = 1 + p * 24 + member % 5;
            rows << QString("('0013-002', '%1', %2, 'First%1', 'Last%1', 'B', 'X', 30, 32)")
                        .arg(member)
                        .arg(period(s, s + 15));
        }
    insertRows(
        db,
        "INSERT INTO tblHHComposition (SampleID, PerNum, SYear, SIndex, EIndex, FName, LName, SMarker, EMarker, Age, CurAge)",
        rows);

    rows.clear();
    for (int job = 1; job <= 18; ++job)
        for (int p = 1; p <= 3; ++p) {
            // The last position starts at most at 49 + 3 = 52 and ends at 72, the calendar's end.
            const int s = 1 + (p - 1) * 24 + job % 4;
            rows << QString("('0013-002', '%1', '%2', %3, 'Employer %1', 'Occupation %1.%2', 'B', 'X')")
                        .arg(job)
                        .arg(p)
                        .arg(period(s, s + 20));
        }
    insertRows(
        db,
        "INSERT INTO tblEmployment (SampleID, JobNum, PosNum, SYear, SIndex, EIndex, Employer, Occupation, SMarker, EMarker)",
        rows);

    rows.clear();
    for (int i = 0; i < 12; ++i) {
        // Twelve spells every 6 cells, alternating kind: i = 11 gives cells 67 to 71.
        const int s = 1 + i * 6;
        rows << QString("('0013-002', %1, %2)").arg(q(i % 2 ? "Not Looking" : "Looking"), period(s, s + 4));
    }
    insertRows(db, "INSERT INTO tblUnemployment (SampleID, Type, SYear, SIndex, EIndex)", rows);

    rows.clear();
    const QStringList kinds = {"Vacation", "Strike", "Laid Off", "Self", "Other"};
    for (int k = 0; k < kinds.size(); ++k)
        for (int i = 0; i < 6; ++i) {
            // Each kind's six spells lie 12 cells apart, offset by the kind's place: k = 4, i = 5
            // gives cells 65 to 68.
            const int s = 1 + i * 12 + k;
            rows << QString("('0013-002', %1, %2)").arg(q(kinds.at(k)), period(s, s + 3));
        }
    insertRows(db, "INSERT INTO tblTimeAway (SampleID, Type, SYear, SIndex, EIndex)", rows);

    rows.clear();
    const QStringList diagnoses = {"HBP", "HBS", "CAN", "CLD"};
    const QStringList types = {"S", "M", "H", "V", "O"};
    for (int i = 0; i < 40; ++i) {
        // One-cell events placed 7 cells apart, modulo 72, so the cell stays within 1 to 72.
        const int cell = 1 + (i * 7) % 72;
        rows << QString("('0013-002', %1, %2, %3, '2')")
                    .arg(q(diagnoses.at(i % 4)), q(types.at(i % 5)), period(cell, cell));
    }
    insertRows(db, "INSERT INTO tblHealth (SampleID, Diagnose, Type, SYear, SIndex, EIndex, NumOfOcc)", rows);
    db.exec("INSERT INTO tblHealthQ (SampleID, HBP, HBS, CAN, CLD) VALUES ('0013-002', 1, 1, 1, 1)");
}

CaseProgram::CaseProgram(const vt::TempDatabase& db)
{
    vs::setDomainRegistration(vs::registerDomains);
    vs::setEndProgram([] {});
    program_ = vs::Program::start(db.dir(), vs::SplashMode::Modeless);
    program_->splash().hide();
    vs::frmMain().show();
    // Lets the show take effect before the pages are built.
    QCoreApplication::processEvents();
    // As the program does once its window is first on screen.
    vs::ui().buildAll();
}

CaseProgram::~CaseProgram()
{
    program_.reset();
    // The default runner shows the dialog with exec, as the program runs it.
    vs::setLookupRunner([](vs::SampleFind& d) { d.exec(); });
}

void CaseProgram::openCase(const QString& id)
{
    // Captures id by reference; the runner is called within cmdOpen_Click, while id is still
    // alive.
    vs::setLookupRunner([&](vs::SampleFind& d) {
        d.txtSampleID->setValue(id);
        d.cmdOK_Click();
    });
    vs::cmdOpen_Click();
    // Drawn means painted: the repaints the lookup asked for are done before the figure ends.
    QCoreApplication::processEvents();
}

void CaseProgram::selectTab(int tab)
{
    vs::frmMain().SSTab1().setTab(tab);
    QCoreApplication::processEvents();
}

void CaseProgram::clickCell(const QString& row, int k)
{
    vp::CellRow* r = vs::ui().byName().row(row);
    // Clicks at the centre of cell k in the row named row; the benchmarks use cell 36 of lblLan.
    QTest::mouseClick(r, Qt::LeftButton, {}, r->cellCentre(k));
    QCoreApplication::processEvents();
}

void CaseProgram::clickButton(const QString& name, int index)
{
    // index chooses among the controls that share one name.
    vs::ui().byName().get<QAbstractButton>(name, index)->click();
    QCoreApplication::processEvents();
}

} // namespace vb
