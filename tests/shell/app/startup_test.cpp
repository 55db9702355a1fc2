// Starting the program: the database it must find, the splash, and what each way of ending stores.
#include "support/scripted.h"
#include "support/testdb.h"

#include "shell/state/case_state.h"
#include "shell/app/startup.h"
#include "shell/window/main_window.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct BadDatabase {
    const char* what;
    std::function<void(const QString& dir)> make;
};

TEST(Startup, AnUnusableDatabaseIsReportedOnceAndTheProgramDoesNotStart)
{
    const BadDatabase cases[] = {
        {"missing file", [](const QString&) {}},
        {"not a database",
         [](const QString& dir) {
             QFile f(dir + "/Orbenka.mdb");
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("this is a spreadsheet, not a case database, honestly");
         }},
        {"no respondents table",
         [](const QString& dir) {
             vt::TempDatabase scratch(false);
             scratch.exec("DROP TABLE tblRespondent");
             ASSERT_TRUE(QFile::copy(scratch.path(), dir + "/Orbenka.mdb"));
         }},
    };
    for (const BadDatabase& c : cases) {
        SCOPED_TRACE(c.what);
        vt::ScriptedServices services;
        QTemporaryDir dir;
        c.make(dir.path());
        auto program = vs::Program::start(dir.path(), vs::SplashMode::Modeless);
        EXPECT_EQ(program, nullptr);
        ASSERT_EQ(services.boxes().shown.size(), 1u);
        EXPECT_TRUE(services.boxes().shown[0].text.contains(dir.path() + "/Orbenka.mdb"));
        EXPECT_EQ(services.boxes().shown[0].icon, vp::MsgIcon::Critical);
        EXPECT_FALSE(QFile::exists(dir.path() + "/Orbenka.mdb") && QString(c.what) == "missing file");
    }
}

// What the first screen does not show is left for later, yet every control is known by name and
// is there, wired, once looked up.
TEST(Startup, TheOtherTabsPagesAreBuiltWhenFirstNeeded)
{
    vt::ScriptedServices services;
    vt::TempDatabase db;
    auto program = vs::Program::start(db.dir(), vs::SplashMode::Modeless);
    ASSERT_TRUE(program);
    vp::ByName f = program->window().form();
    const std::pair<const char*, int> onLaterPages[] = {{"txtRes", 0},    {"txtHH", 0},  {"txtEmp", 0},
                                                        {"txtUnemp", -1}, {"txtTA", -1}, {"SSTab2", -1}};
    for (const auto& [name, index] : onLaterPages) {
        EXPECT_FALSE(f.made(name, index)) << name;
        EXPECT_TRUE(f.has(name, index)) << name;
    }
    EXPECT_TRUE(f.made("txtLan", 0));
    // A month list on a page built by its look-up holds its months, as one built at the start.
    EXPECT_EQ(f.get<QComboBox>("cboMonth", 4)->count(), f.get<QComboBox>("cboMonth", 0)->count());
    EXPECT_TRUE(f.made("txtUnemp"));
    EXPECT_GT(f.get<QComboBox>("cboMonth", 4)->count(), 1);
}

TEST(Startup, MainWindowShowsTheLandmarkTabUnderASplashThatHidesAfterTwoAndAHalfSeconds)
{
    vt::ScriptedServices services;
    vt::TempDatabase db;
    QElapsedTimer clock;
    clock.start();
    auto program = vs::Program::start(db.dir(), vs::SplashMode::Modeless);
    ASSERT_TRUE(program);
    EXPECT_EQ(vs::cs().gDBPath, db.dir() + "/Orbenka.mdb");
    EXPECT_EQ(vs::cs().gSampleID, "");
    EXPECT_EQ(vs::cs().gRsResp->recordCount(), 6);
    EXPECT_TRUE(program->window().isVisible());
    EXPECT_EQ(program->window().SSTab1().tab(), 0);
    EXPECT_TRUE(program->splash().isVisible());
    EXPECT_EQ(program->splash().windowTitle(), "Vestorin");
    QTest::qWait(2000);
    EXPECT_TRUE(program->splash().isVisible());
    // Waits for the timer's first tick (a loaded machine may deliver it late, never early).
    EXPECT_TRUE(QTest::qWaitFor([&] { return !program->splash().isVisible(); }, 10000));
    EXPECT_GE(clock.elapsed(), 2490);
    // The timer keeps ticking and the splash stays hidden.
    EXPECT_TRUE(program->splash().timer().isActive());
    program->splash().Timer1_Timer();
    EXPECT_FALSE(program->splash().isVisible());
    // Closing the main window closes the database.
    program->window().close();
    EXPECT_FALSE(vs::cs().gDB);
}

} // namespace
