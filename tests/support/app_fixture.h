#pragma once
// The real program over a temporary case database, with scripted message boxes and clock, for
// tests that click cells, type and press buttons.
#include "other_program.h"
#include "scripted.h"
#include "testdb.h"

#include "platform/form.h"
#include "shell/app/startup.h"

#include <gtest/gtest.h>
#include <memory>

namespace vt {

class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    vp::ByName f() { return vs::ui(); }
    vs::MainWindow& w() { return vs::frmMain(); }
    ScriptedMessages& boxes() { return services.boxes(); }

    // File, Open Case with `id` typed and OK pressed; true when the dialog closed.
    bool openCase(const QString& id = "0013-002");
    // A mouse click on cell k of a calendar row.
    void clickCell(const QString& row, int k);
    void clickButton(const QString& name, int index = -1);
    void type(const QString& name, const QString& text, int index = -1);
    void selectTab(int tab);
    // Types a period's start and end fields on tab `tab`: year, month and third of each end
    // (an empty text leaves that field as it is).
    void typePeriod(int tab, const QStringList& start, const QStringList& end);
    // The first column of a query on the case database.
    QString scalar(const QString& sql) const { return db.scalar(sql); }

    ScriptedServices services;
    TempDatabase db;
    std::unique_ptr<vs::Program> program;
    int ended = 0;
};

// The program with case 0013-002 open; a file another program holds is told after a short wait.
class OpenCaseTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(openCase("0013-002"));
    }

    ShortLockWait shortWait; // before the program starts, restored after it ends
};

} // namespace vt
