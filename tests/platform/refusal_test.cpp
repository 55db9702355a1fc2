// The store's refusals at the recordset level: one lock wait per user action, and a refused
// write or delete leaves the pending row as it was.
#include "support/error_of.h"
#include "support/other_program.h"
#include "support/scripted.h"
#include "support/testdb.h"

#include "platform/action.h"
#include "platform/error.h"
#include "platform/recordset.h"
#include "platform/report.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

using namespace vp;
using vt::errorOf;

namespace {

// The code a lock refusal arrives as: the engine's busy code offset by err::DatabaseEngine,
// compared against what errorOf returns.
constexpr int kBusy = err::DatabaseEngine + SQLITE_BUSY;

using Held = vt::OtherProgram;

class StoreRefusal : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The wait is set on Database as a whole rather than on this connection, so a short wait
        // keeps refused steps quick, and TearDown puts 5000 back for later tests.
        Database::setLockWait(50);
        d = Database::open(db.path());
        db.exec("INSERT INTO tblLandmark (SampleID, Event, SIndex, EIndex) VALUES ('0013-002', 'Stored', 4, '6')");
    }
    void TearDown() override { Database::setLockWait(5000); }
    std::unique_ptr<Recordset> landmarks()
    {
        // Each open reads the file, so while Held holds the file every call here is refused with
        // kBusy.
        return Recordset::open(*d, {"tblLandmark", "SampleID=?", {"0013-002"}, {}});
    }

    vt::TempDatabase db;
    std::unique_ptr<Database> d;
};

TEST_F(StoreRefusal, OneActionMeetsALockOnceAndAsksTheFileNoMore)
{
    Held other(db.path());
    {
        UserAction action;
        EXPECT_EQ(errorOf([&] { landmarks(); }), kBusy);
        // Freed now, but the action already met the lock: nothing touches the file again.
        other.release();
        // Still kBusy although the file is free: within one UserAction the refusal is remembered,
        // and later steps fail without trying the file again.
        EXPECT_EQ(errorOf([&] { landmarks(); }), kBusy);
        EXPECT_TRUE(refusedInAction());
    }
    // The next action tries afresh.
    UserAction next;
    // The first action ended at the closing brace, so this open reaches the file and succeeds.
    EXPECT_EQ(errorOf([&] { landmarks(); }), 0);
}

TEST_F(StoreRefusal, OutsideAnActionEachStepMeetsTheFileAfresh)
{
    Held other(db.path());
    EXPECT_EQ(errorOf([&] { landmarks(); }), kBusy);
    other.release();
    // With no UserAction nothing is remembered, so freeing the file is enough.
    EXPECT_EQ(errorOf([&] { landmarks(); }), 0);
}

TEST_F(StoreRefusal, ARefusedUpdateOrDeleteKeepsThePendingRow)
{
    auto rs = landmarks();
    rs->edit();
    rs->setField("Event", "Edited");
    {
        Held other(db.path());
        EXPECT_EQ(errorOf([&] { rs->update(); }), kBusy);
        // The refused update leaves the row in edit, so the user's change can still be stored.
        EXPECT_EQ(rs->editMode(), EditInProgress);
        EXPECT_EQ(errorOf([&] { rs->deleteRow(); }), kBusy);
        EXPECT_EQ(rs->editMode(), EditInProgress);
        EXPECT_EQ(rs->field("Event").toString(), "Edited");
    }
    // Held went out of scope and freed the file, so the same pending row now stores unchanged.
    rs->update();
    EXPECT_EQ(db.scalar("SELECT Event FROM tblLandmark"), "Edited");
    rs->edit();
    rs->deleteRow();
    EXPECT_EQ(rs->editMode(), EditNone);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM tblLandmark"), "0");
}

TEST_F(StoreRefusal, TheRefusalIsToldInPlainWordsOncePerAction)
{
    vt::ScriptedServices services;
    Held other(db.path());
    {
        UserAction action;
        QString text;
        // Both refusals and the type mismatch fail their steps, yet one box is expected in all; it
        // is titled Vestorin rather than with a step's name, and it names the file.
        EXPECT_FALSE(reportStep("Error-savLan!", text, [&] { landmarks(); }));
        EXPECT_FALSE(reportStep("Error-savIWInfo!", text, [&] { landmarks(); }));
        EXPECT_FALSE(reportStep("Error-other!", text, [] { throw VError(err::TypeMismatch, "Type mismatch"); }));
    }
    ASSERT_EQ(services.boxes().shown.size(), 1u);
    EXPECT_EQ(services.boxes().shown[0].title, "Vestorin");
    EXPECT_EQ(services.boxes().shown[0].text,
              "The case file " + db.path() +
                  " is in use by another program.  Nothing was stored, and the work on screen is kept.  Try again "
                  "when the other program has let go of it.");
}

TEST_F(StoreRefusal, TheFileIsCheckedWhole)
{
    // An empty list from quickCheck is the healthy result; columnsOf an absent table is expected
    // to give an empty list.
    EXPECT_TRUE(d->quickCheck().isEmpty());
    EXPECT_FALSE(d->isReadOnly());
    EXPECT_TRUE(d->columnsOf("tblLandmark").contains("Event"));
    EXPECT_TRUE(d->columnsOf("tblNothing").isEmpty());
}

} // namespace
