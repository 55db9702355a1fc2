// Recordsets over a real case database built from db/schema.sql. The file is checked through a
// separate connection (TempDatabase::scalar), so what a test sees there is what was committed.
#include "support/error_of.h"
#include "platform/error.h"
#include "platform/recordset.h"
#include "support/testdb.h"

#include <QDate>
#include <QFile>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace vp;

namespace {

using vt::errorOf;

// Values compare with their kind: 18 and "18" differ, Null and "" differ.
::testing::AssertionResult sameValue(const QVariant& actual, const QVariant& expected)
{
    // Two Nulls are equal; otherwise both must be valid and share a type id before their values
    // are compared, so an int 7 and a qlonglong 7 count as different.
    const bool same = actual.isValid() == expected.isValid() &&
        (!actual.isValid() || (actual.typeId() == expected.typeId() && actual == expected));
    if (same) return ::testing::AssertionSuccess();
    // Renders a value as Type(text), or Null, so a failure message shows the kind as well as the
    // text.
    auto show = [](const QVariant& v) {
        return v.isValid() ? QStringLiteral("%1(%2)").arg(v.typeName(), v.toString()) : QStringLiteral("Null");
    };
    return ::testing::AssertionFailure() << "got " << show(actual).toStdString() << ", expected "
                                         << show(expected).toStdString();
}

// The values of one field over the whole set, first to last.
QStringList column(Recordset& rs, const QString& field)
{
    QStringList out;
    // Rewinds before walking, so the set is left at EOF afterwards whatever row was current
    // before.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) out << rs.field(field).toString();
    return out;
}

class RecordsetTest : public ::testing::Test {
protected:
    // Members initialise in declaration order, so tmp is fully built before db opens tmp.path();
    // putting db first would read tmp before it is constructed.
    RecordsetTest() : tmp(false), db(Database::open(tmp.path())) {}

    // Addresses of one case, in insertion order: Address and SIndex given, EIndex = SIndex.
    void seedAddresses(const QString& sampleId, const QList<QPair<QString, int>>& rows)
    {
        // Each value is spliced into the SQL text. SIndex goes in as a bare number and EIndex as
        // the same digits in quotes, so EIndex holds text, for example '10'.
        for (const auto& [address, sindex] : rows)
            tmp.exec(QStringLiteral("INSERT INTO tblAddress (SampleID, Address, SIndex, EIndex) "
                                    "VALUES ('%1', '%2', %3, '%3')")
                         .arg(sampleId, address)
                         .arg(sindex));
    }
    int rowsIn(const QString& table) const
    {
        return tmp.scalar(QStringLiteral("SELECT count(*) FROM ") + table).toInt();
    }

    vt::TempDatabase tmp;
    // Declared after tmp, so it is destroyed first and the file it opened outlives it.
    std::unique_ptr<Database> db;
};

TEST_F(RecordsetTest, OpeningFailsWithTheMatchingError)
{
    const QString missing = tmp.dir() + "/absent.mdb";
    const QString notADatabase = tmp.dir() + "/notes.mdb";
    {
        QFile f(notADatabase);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Writes 40 copies of a 53-byte line, 2120 bytes in all, so the file exists and has
        // content but is not a database.
        f.write(QByteArray("This is a plain text file and not a database at all.\n").repeated(40));
    }
    // The table name with one letter missing shows that names are matched exactly, not by prefix.
    struct Case {
        const char* name;
        std::function<void()> open;
        int expected;
    } cases[] = {
        {"missing file", [&] { Database::open(missing); }, err::FileNotFound},
        {"not a database", [&] { Database::open(notADatabase); }, err::CannotOpenDatabase},
        {"missing table", [&] { Recordset::openTable(*db, "tblNoSuchTable"); }, err::TableNotFound},
        {"table of another name", [&] { Recordset::openTable(*db, "tblAddres"); }, err::TableNotFound},
    };
    for (const Case& c : cases) EXPECT_EQ(errorOf(c.open), c.expected) << c.name;
    EXPECT_FALSE(QFile::exists(missing)) << "opening must never create the file";
}

TEST_F(RecordsetTest, RowsComeInQueryOrderWithInsertionOrderBreakingTies)
{
    // A and C share SIndex 10, and D's 2 and B's 9 coming before 10 show a numeric order rather
    // than a text one.
    seedAddresses("0013-002", {{"A", 10}, {"B", 9}, {"C", 10}, {"D", 2}});
    seedAddresses("0099-999", {{"X", 1}});
    // The doubled quote stores an apostrophe in the SampleID, and this row leaves EIndex unset.
    tmp.exec("INSERT INTO tblAddress (SampleID, Address, SIndex) VALUES ('O''Brien', 'Q', 5)");

    // Parameters bind in order to the ? marks. The integer 9 still finds EIndex stored as the text
    // '9', and an empty SampleID matches no row.
    struct Case {
        const char* name;
        Query query;
        QStringList expected;
    } cases[] = {
        {"whole table", {"tblAddress", "", {}, ""}, {"A", "B", "C", "D", "X", "Q"}},
        {"filtered, no order", {"tblAddress", "SampleID = ?", {"0013-002"}, ""}, {"A", "B", "C", "D"}},
        {"numeric order, 9 before 10, ties by insertion",
         {"tblAddress", "SampleID = ?", {"0013-002"}, "SIndex"},
         {"D", "B", "A", "C"}},
        {"descending order, ties still by insertion",
         {"tblAddress", "", {}, "SampleID DESC"},
         {"Q", "X", "A", "B", "C", "D"}},
        {"two parameters", {"tblAddress", "SampleID = ? AND EIndex = ?", {"0013-002", "10"}, ""}, {"A", "C"}},
        {"integer parameter against a text column",
         {"tblAddress", "SampleID = ? AND EIndex = ?", {"0013-002", 9}, ""},
         {"B"}},
        {"quote inside a parameter", {"tblAddress", "SampleID = ?", {"O'Brien"}, ""}, {"Q"}},
        {"no case selected", {"tblAddress", "SampleID = ?", {""}, ""}, {}},
    };
    // Each case opens its own recordset, and recordCount must equal the number of rows walked,
    // including zero.
    for (const Case& c : cases) {
        auto rs = Recordset::open(*db, c.query);
        EXPECT_EQ(column(*rs, "Address"), c.expected) << c.name;
        EXPECT_EQ(rs->recordCount(), c.expected.size()) << c.name;
    }
}

TEST_F(RecordsetTest, NavigationStopsAtTheEnds)
{
    seedAddresses("0013-002", {{"A", 1}, {"B", 2}});
    auto rs = Recordset::openTable(*db, "tblAddress");
    EXPECT_FALSE(rs->bof());
    EXPECT_EQ(rs->field("Address").toString(), "A") << "opening makes the first row current";
    // Moving past the last row reaches EOF. There, reading a field or moving further fails instead
    // of staying put.
    rs->moveLast();
    EXPECT_EQ(rs->field("Address").toString(), "B");
    rs->moveNext();
    EXPECT_TRUE(rs->eof());
    EXPECT_EQ(errorOf([&] { rs->field("Address"); }), err::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs->moveNext(); }), err::NoCurrentRecord);
    // From EOF one step back returns to the last row. Two more steps from B pass A and land on
    // BOF.
    rs->movePrevious();
    EXPECT_EQ(rs->field("Address").toString(), "B");
    rs->movePrevious();
    rs->movePrevious();
    EXPECT_TRUE(rs->bof());
    EXPECT_EQ(errorOf([&] { rs->movePrevious(); }), err::NoCurrentRecord);
}

TEST_F(RecordsetTest, EmptySetHasNoCurrentRow)
{
    auto rs = Recordset::open(*db, {"tblAddress", "SampleID = ?", {"0013-002"}, ""});
    EXPECT_EQ(rs->recordCount(), 0);
    EXPECT_TRUE(rs->eof());
    EXPECT_TRUE(rs->bof());
    // In an empty set EOF and BOF both hold, and moveFirst and moveLast do not fail.
    rs->moveFirst();
    rs->moveLast();
    EXPECT_TRUE(rs->eof());

    struct Case {
        const char* name;
        std::function<void()> action;
    } cases[] = {
        {"moveNext", [&] { rs->moveNext(); }},
        {"field", [&] { rs->field("Address"); }},
        {"edit", [&] { rs->edit(); }},
        {"deleteRow", [&] { rs->deleteRow(); }},
    };
    for (const Case& c : cases) EXPECT_EQ(errorOf(c.action), err::NoCurrentRecord) << c.name;
    EXPECT_EQ(errorOf([&] { rs->field("NoSuchField"); }), err::ItemNotFound)
        << "an unknown name is reported before the missing row";
}

TEST_F(RecordsetTest, AddedValuesReadBackAsTheColumnStoresThem)
{
    // Each value reads back in the column's storage kind. EIndex and PosNum return text even when
    // written as an int, and SIndex returns qlonglong even from the text "12". A QDate comes back
    // as ISO text, a Null QString is stored as empty text, and only an invalid QVariant stays
    // Null.
    struct Case {
        const char* table;
        const char* column;
        QVariant written;
        QVariant expected;
    } cases[] = {
        {"tblAddress", "EIndex", 18, QString("18")},
        {"tblAddress", "cSDate", QDate(1996, 2, 1), QString("1996-02-01")},
        {"tblAddress", "SIndex", 7, qlonglong(7)},
        {"tblAddress", "SIndex", QString("12"), qlonglong(12)},
        {"tblAddress", "DD", 2.5, 2.5},
        {"tblAddress", "Note", QString(""), QString("")},
        {"tblAddress", "Note", QString(), QString("")},
        {"tblAddress", "Address", QString("O'Brien \"Jr\" Straße"), QString("O'Brien \"Jr\" Straße")},
        {"tblAddress", "City", QVariant(), QVariant()},
        {"tblHealth", "Better-Worst", QString("1"), QString("1")},
        {"tblHealthQ", "HBP", 1, qlonglong(1)},
        {"tblEmployment", "PosNum", 1, QString("1")},
    };
    for (const Case& c : cases) {
        const QString table = c.table;
        // Counted on the separate connection before writing, so the +1 after update shows the row
        // was committed.
        const int before = rowsIn(table);
        auto rs = Recordset::openTable(*db, table);
        rs->addNew();
        EXPECT_EQ(rs->editMode(), EditAdd);
        rs->setField("SampleID", "0013-002");
        rs->setField(c.column, c.written);
        rs->update();
        EXPECT_EQ(rs->editMode(), EditNone);
        EXPECT_EQ(rowsIn(table), before + 1) << c.table << "." << c.column;

        // Read twice, from the recordset that wrote the row and from a freshly opened one, so the
        // cached copy and the stored copy must agree.
        rs->moveLast();
        EXPECT_TRUE(sameValue(rs->field(c.column), c.expected))
            << c.table << "." << c.column << " in the recordset that added it";
        auto reopened = Recordset::openTable(*db, table);
        reopened->moveLast();
        EXPECT_TRUE(sameValue(reopened->field(c.column), c.expected)) << c.table << "." << c.column;
        EXPECT_TRUE(sameValue(reopened->field("sampleid"), QString("0013-002"))) << "names ignore case";
    }
}

TEST_F(RecordsetTest, UnwrittenFieldsStayNull)
{
    auto rs = Recordset::openTable(*db, "tblLandmark");
    rs->addNew();
    rs->setField("SampleID", "0013-002");
    rs->setField("Event", "");
    EXPECT_TRUE(sameValue(rs->field("Note"), QVariant())) << "a new pending row is all Null";
    rs->update();
    // quote() prints '' for empty text and NULL for a missing value, which tells the written Event
    // apart from the unwritten Note.
    EXPECT_EQ(tmp.scalar("SELECT quote(Event) || '/' || quote(Note) FROM tblLandmark"), "''/NULL");
}

TEST_F(RecordsetTest, AddedRowGoesLastAndTheCurrentRowStays)
{
    seedAddresses("0013-002", {{"A", 1}, {"B", 2}});
    auto rs = Recordset::openTable(*db, "tblAddress");
    rs->addNew();
    rs->setField("Address", "C");
    EXPECT_EQ(rs->field("Address").toString(), "C") << "the pending row is read while pending";
    rs->update();
    // After update the row that was current before addNew is current again, and the new row
    // appears last in the walk.
    EXPECT_EQ(rs->field("Address").toString(), "A");
    EXPECT_EQ(rs->recordCount(), 3);
    EXPECT_EQ(column(*rs, "Address"), QStringList({"A", "B", "C"}));

    auto empty = Recordset::open(*db, {"tblAddress", "SampleID = ?", {"0013-009"}, ""});
    empty->addNew();
    empty->setField("SampleID", "0013-009");
    empty->update();
    // The new row is counted even though the set, empty when opened, stays at EOF.
    EXPECT_EQ(empty->recordCount(), 1);
    EXPECT_TRUE(empty->eof()) << "added at EOF, the set stays at EOF";
}

TEST_F(RecordsetTest, EditRewritesOnlyTheCurrentRow)
{
    seedAddresses("0013-002", {{"A", 1}, {"B", 2}, {"C", 3}});
    auto rs = Recordset::openTable(*db, "tblAddress");
    rs->moveNext();
    rs->edit();
    EXPECT_EQ(rs->editMode(), EditInProgress);
    EXPECT_EQ(rs->field("Address").toString(), "B") << "editing starts from the stored values";
    rs->setField("Address", "B2");
    rs->setField("EIndex", 5);
    rs->update();

    EXPECT_EQ(rowsIn("tblAddress"), 3);
    // A and C are untouched, and B is rewritten in place with both changes. The integer 5 is
    // stored in EIndex as the text 5.
    EXPECT_EQ(tmp.scalar("SELECT group_concat(Address || ':' || EIndex, ',') FROM tblAddress"), "A:1,B2:5,C:3");
    EXPECT_TRUE(sameValue(rs->field("EIndex"), QString("5"))) << "the cached row is read back";
    EXPECT_EQ(column(*rs, "Address"), QStringList({"A", "B2", "C"}));
}

TEST_F(RecordsetTest, UpdateWithoutAPendingRowFailsAndWritesNothing)
{
    seedAddresses("0013-002", {{"A", 1}});
    // Each case leaves the set with no row pending. cancelUpdate drops an add or an edit together
    // with its values, and a finished update ends the pending state.
    struct Case {
        const char* name;
        std::function<void(Recordset&)> before;
    } cases[] = {
        {"nothing begun", [](Recordset&) {}},
        {"add cancelled",
         [](Recordset& rs) {
             rs.addNew();
             rs.setField("Address", "new");
             rs.cancelUpdate();
         }},
        {"edit cancelled",
         [](Recordset& rs) {
             rs.edit();
             rs.setField("Address", "changed");
             rs.cancelUpdate();
         }},
        {"already updated",
         [](Recordset& rs) {
             rs.addNew();
             rs.setField("Address", "once");
             rs.update();
         }},
    };
    for (const Case& c : cases) {
        auto rs = Recordset::openTable(*db, "tblAddress");
        c.before(*rs);
        // The stored addresses are captured first, so the failed calls can be shown to change
        // nothing.
        const QString stored = tmp.scalar("SELECT group_concat(Address, ',') FROM tblAddress");
        EXPECT_EQ(errorOf([&] { rs->update(); }), err::UpdateWithoutAddNewOrEdit) << c.name;
        EXPECT_EQ(errorOf([&] { rs->setField("Address", "x"); }), err::UpdateWithoutAddNewOrEdit) << c.name;
        EXPECT_EQ(tmp.scalar("SELECT group_concat(Address, ',') FROM tblAddress"), stored) << c.name;
    }
    // Only the "already updated" case wrote a row, so its "once" follows A.
    EXPECT_EQ(tmp.scalar("SELECT group_concat(Address, ',') FROM tblAddress"), "A,once");
}

TEST_F(RecordsetTest, AddNewDropsTheRowPendingBefore)
{
    auto rs = Recordset::openTable(*db, "tblAddress");
    rs->addNew();
    rs->setField("Address", "first");
    // A second addNew discards the first pending row and its values. Only the later row is
    // written, with Address left Null.
    rs->addNew();
    EXPECT_TRUE(sameValue(rs->field("Address"), QVariant()));
    rs->setField("City", "Gallup");
    rs->update();
    EXPECT_EQ(tmp.scalar("SELECT count(*) || ' ' || quote(Address) || ' ' || City FROM tblAddress"), "1 NULL Gallup");
}

TEST_F(RecordsetTest, ReopeningDropsThePendingRowUnwritten)
{
    seedAddresses("0013-002", {{"A", 1}});
    std::unique_ptr<Recordset> slot = Recordset::openTable(*db, "tblAddress");
    slot->addNew();
    slot->setField("Address", "never stored");
    // Assigning a new recordset destroys the old one, and the row it had pending is dropped, not
    // written.
    slot = Recordset::openTable(*db, "tblAddress");
    EXPECT_EQ(slot->editMode(), EditNone);
    EXPECT_EQ(rowsIn("tblAddress"), 1);

    slot->edit();
    slot->setField("Address", "never changed");
    // A pending edit is dropped in the same way. reset then destroys the last recordset, so
    // nothing pending can reach the file afterwards.
    slot = Recordset::openTable(*db, "tblAddress");
    slot.reset();
    EXPECT_EQ(tmp.scalar("SELECT group_concat(Address, ',') FROM tblAddress"), "A");
}

TEST_F(RecordsetTest, FailedWriteLeavesTheRowPending)
{
    // NOT NULL on Code makes the first update fail inside SQLite.
    tmp.exec("CREATE TABLE tblStrict (Code TEXT NOT NULL, Note TEXT)");
    auto rs = Recordset::openTable(*db, "tblStrict");
    rs->addNew();
    rs->setField("Note", "kept");
    const int number = errorOf([&] { rs->update(); });
    // The error number is DatabaseEngine offset by SQLite's extended result code for a NOT NULL
    // violation.
    EXPECT_EQ(number, err::DatabaseEngine + SQLITE_CONSTRAINT_NOTNULL);
    // After the failure the add stays pending with its values, so setting Code and calling update
    // again stores that same row.
    EXPECT_EQ(rs->editMode(), EditAdd);
    EXPECT_EQ(rs->field("Note").toString(), "kept");
    EXPECT_EQ(rowsIn("tblStrict"), 0);

    rs->setField("Code", "X");
    rs->update();
    EXPECT_EQ(tmp.scalar("SELECT Code || Note FROM tblStrict"), "Xkept");
}

TEST_F(RecordsetTest, AnEditedRowAnotherConnectionDeletedIsStoredAgainOnlyWhenAsked)
{
    tmp.exec("INSERT INTO tblAddress (SampleID, Address, City, SIndex, EIndex) VALUES ('0013-002', 'A', 'Leeds', 4, "
             "'6')");
    auto rs = Recordset::openTable(*db, "tblAddress");
    rs->edit();
    rs->setField("City", "York");
    // The row is deleted on the other connection while the edit is pending. update reports
    // RecordDeleted and keeps the edit and its values.
    tmp.exec("DELETE FROM tblAddress");
    EXPECT_EQ(errorOf([&] { rs->update(); }), err::RecordDeleted);
    EXPECT_EQ(rs->editMode(), EditInProgress);
    EXPECT_EQ(rowsIn("tblAddress"), 0);

    // Stored as a new row, every value the row held goes with the one changed.
    rs->keepAsNewRow();
    rs->update();
    EXPECT_EQ(tmp.scalar("SELECT SampleID || '|' || Address || '|' || City || '|' || SIndex || '|' || EIndex || '|' || "
                         "ifnull(Note, 'null') FROM tblAddress"),
              "0013-002|A|York|4|6|null");
    // The row stored again is counted by the recordset that stored it.
    EXPECT_EQ(rs->recordCount(), 1);
}

TEST_F(RecordsetTest, AColumnDroppedByAnotherConnectionFailsTheWriteAndWritesNothing)
{
    auto before = Recordset::openTable(*db, "tblAddress");
    tmp.exec("ALTER TABLE tblAddress DROP COLUMN Note");
    auto after = Recordset::openTable(*db, "tblAddress");
    // Read before the drop, the write names the column; read after, the column is not there.
    before->addNew();
    before->setField("Address", "A");
    before->setField("Note", "n");
    // The column list read before the drop still has Note, so setField accepts it; the write then
    // fails with ItemNotFound and the add stays pending.
    EXPECT_EQ(errorOf([&] { before->update(); }), err::ItemNotFound);
    EXPECT_EQ(before->editMode(), EditAdd);
    after->addNew();
    // The set opened after the drop refuses Note as soon as it is set. requireColumns fails if any
    // named column is missing and returns normally when all are present.
    EXPECT_EQ(errorOf([&] { after->setField("Note", "n"); }), err::ItemNotFound);
    EXPECT_EQ(errorOf([&] { after->requireColumns({"Address", "Note"}); }), err::ItemNotFound);
    EXPECT_EQ(errorOf([&] { after->requireColumns({"Address", "City"}); }), 0);
    EXPECT_EQ(rowsIn("tblAddress"), 0);
}

TEST_F(RecordsetTest, FindFirstMatchesExactlyFromTheFirstRow)
{
    const char* rows[][3] = {
        // Address, EIndex, Note
        {"Main St", "9", "NULL"},
        {"main st", "10", "''"},
        {"Elm", "9", "'x'"},
        {"Oak", "90", "''"},
    };
    // Values are spliced raw. Note gets SQL NULL, empty text or 'x'. EIndex gets the digits quoted
    // as text, and SIndex and DD get the same digits as numbers.
    for (auto& r : rows)
        tmp.exec(QStringLiteral("INSERT INTO tblAddress (Address, EIndex, SIndex, DD, Note) "
                                "VALUES ('%1', '%2', %2, %2, %3)")
                     .arg(r[0], r[1], r[2]));
    struct Case {
        const char* name;
        const char* field;
        QVariant value;
        const char* found; // Address of the row found; nullptr for no match
    } cases[] = {
        {"text is case-sensitive", "Address", QString("main st"), "main st"},
        {"no case-folded match", "Address", QString("MAIN ST"), nullptr},
        {"no partial match", "Address", QString("Main"), nullptr},
        {"first of two matches", "EIndex", QString("9"), "Main St"},
        {"number against text", "EIndex", 9, "Main St"},
        {"no prefix match of digits", "EIndex", 1, nullptr},
        {"text against integer column", "SIndex", QString("10"), "main st"},
        {"text against real column", "DD", QString("90"), "Oak"},
        {"number against number", "SIndex", 90.0, "Oak"},
        {"empty text is not Null", "Note", QString(""), "main st"},
        {"Null matches nothing", "Note", QVariant(), nullptr},
    };
    for (const Case& c : cases) {
        auto rs = Recordset::openTable(*db, "tblAddress");
        rs->moveLast(); // the search starts from the first row wherever the set stands
        rs->findFirst(c.field, c.value);
        EXPECT_EQ(rs->noMatch(), c.found == nullptr) << c.name;
        // With no match the position stays where moveLast left it, on Oak, the last row.
        EXPECT_EQ(rs->field("Address").toString(), QString(c.found ? c.found : "Oak")) << c.name;
    }
    auto rs = Recordset::openTable(*db, "tblAddress");
    EXPECT_EQ(errorOf([&] { rs->findFirst("NoSuchField", "x"); }), err::ItemNotFound);
}

TEST_F(RecordsetTest, DeletedRowIsGoneAndSkipped)
{
    seedAddresses("0013-002", {{"A", 1}, {"B", 2}, {"C", 3}});
    auto rs = Recordset::openTable(*db, "tblAddress");
    rs->moveNext();
    rs->deleteRow();
    EXPECT_EQ(tmp.scalar("SELECT group_concat(Address, ',') FROM tblAddress"), "A,C");
    EXPECT_EQ(rs->recordCount(), 2);
    // After deleteRow there is no current row: reading or deleting again fails until the next
    // move.
    EXPECT_EQ(errorOf([&] { rs->field("Address"); }), err::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs->deleteRow(); }), err::NoCurrentRecord);
    // moveNext from the deleted row goes to the row that followed it.
    rs->moveNext();
    EXPECT_EQ(rs->field("Address").toString(), "C");
    EXPECT_EQ(column(*rs, "Address"), QStringList({"A", "C"}));
    // The deleted row no longer takes part in a search.
    rs->findFirst("Address", "B");
    EXPECT_TRUE(rs->noMatch());

    rs->moveFirst();
    rs->edit();
    rs->setField("Address", "unsaved");
    // deleteRow during an edit discards the pending change, ends edit mode and deletes the stored
    // row.
    rs->deleteRow();
    EXPECT_EQ(rs->editMode(), EditNone);
    EXPECT_EQ(tmp.scalar("SELECT group_concat(Address, ',') FROM tblAddress"), "C");

    rs->moveNext();
    rs->deleteRow();
    EXPECT_EQ(rs->recordCount(), 0);
    // Once every row is deleted, moveFirst lands on EOF.
    rs->moveFirst();
    EXPECT_TRUE(rs->eof());
}

TEST_F(RecordsetTest, ClosingTheDatabaseEndsItsRecordsets)
{
    seedAddresses("0013-002", {{"A", 1}});
    auto rs = Recordset::openTable(*db, "tblAddress");
    rs->addNew();
    db->close();
    EXPECT_FALSE(db->isOpen());
    struct Case {
        const char* name;
        std::function<void()> action;
    } cases[] = {
        {"field", [&] { rs->field("Address"); }},
        {"setField", [&] { rs->setField("Address", "x"); }},
        {"update", [&] { rs->update(); }},
        {"moveNext", [&] { rs->moveNext(); }},
        {"eof", [&] { rs->eof(); }},
        {"recordCount", [&] { rs->recordCount(); }},
        {"findFirst", [&] { rs->findFirst("Address", "A"); }},
        {"open another", [&] { Recordset::openTable(*db, "tblAddress"); }},
    };
    // Every call fails with ObjectClosed, including eof, recordCount and opening a new set on the
    // closed database.
    for (const Case& c : cases) EXPECT_EQ(errorOf(c.action), err::ObjectClosed) << c.name;
    // The row that was pending at close was never written, so only the seeded row remains.
    EXPECT_EQ(rowsIn("tblAddress"), 1);
}

// A recordset stands for opening its query again only while nothing has been written since it
// was opened: not by another recordset on the same file, not by another program.
TEST_F(RecordsetTest, SameAsReopenedOnlyWhileNothingIsWritten)
{
    seedAddresses("0013-002", {{"A", 1}, {"B", 2}});
    const vp::Query q{"tblAddress", "SampleID = ?", {"0013-002"}, "SIndex"};
    struct Case {
        const char* name;
        std::function<void(Recordset&)> between; // what happens after the opening
        vp::Query asked;
        bool same;
    } cases[] = {
        {"nothing", [](Recordset&) {}, q, true},
        {"another case", [](Recordset&) {}, {"tblAddress", "SampleID = ?", {"0013-003"}, "SIndex"}, false},
        {"another order", [](Recordset&) {}, {"tblAddress", "SampleID = ?", {"0013-002"}, ""}, false},
        {"moved and searched only",
         [](Recordset& rs) {
             rs.moveLast();
             rs.findFirst("Address", "A");
         },
         q, true},
        {"a row pending", [](Recordset& rs) { rs.edit(); }, q, false},
        {"edited and written",
         [](Recordset& rs) {
             rs.edit();
             rs.setField("Address", "A2");
             rs.update();
         },
         q, false},
        {"written through another recordset",
         [&](Recordset&) {
             auto other = Recordset::openTable(*db, "tblLandmark");
             other->addNew();
             other->setField("SampleID", "0013-002");
             other->update();
         },
         q, false},
        {"written by another program",
         [&](Recordset&) { tmp.exec("UPDATE tblAddress SET Address = 'B2' WHERE Address = 'B'"); }, q, false},
    };
    // Moving and searching do not count as writing. A pending edit, a written edit, a write
    // through another recordset on the same Database, or an UPDATE on the separate connection each
    // make sameAsReopened false.
    for (const Case& c : cases) {
        auto rs = Recordset::open(*db, q);
        c.between(*rs);
        EXPECT_EQ(rs->sameAsReopened(c.asked), c.same) << c.name;
    }
}

} // namespace

// The same query asked again after another program changed the table reads the table as it is
// now, and two recordsets of one query open at once each read their rows.
TEST_F(RecordsetTest, AQueryAskedAgainReadsTheTableAsItIsNow)
{
    seedAddresses("0013-002", {{"A", 1}, {"B", 2}});
    const vp::Query q{"tblAddress", "SampleID = ?", {"0013-002"}, "SIndex"};
    auto first = Recordset::open(*db, q);
    auto second = Recordset::open(*db, q);
    // Two sets of the same query, open at once, each walk both rows.
    EXPECT_EQ(column(*first, "Address"), (QStringList{"A", "B"}));
    EXPECT_EQ(column(*second, "Address"), (QStringList{"A", "B"}));

    // A column added and filled on the other connection is read by a query opened afterwards.
    tmp.exec("ALTER TABLE tblAddress ADD COLUMN Floor TEXT");
    tmp.exec("UPDATE tblAddress SET Floor = 'top' WHERE Address = 'B'");
    auto again = Recordset::open(*db, q);
    again->moveLast();
    EXPECT_TRUE(sameValue(again->field("Floor"), QString("top")));

    tmp.exec("DROP TABLE tblAddress");
    // Once the table is dropped, asking the same query again fails with TableNotFound.
    EXPECT_EQ(errorOf([&] { Recordset::open(*db, q); }), err::TableNotFound);
}
