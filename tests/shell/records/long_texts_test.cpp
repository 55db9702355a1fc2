// Stored texts longer than their boxes, opened and saved through the real window: what nobody
// edited is stored back whole, an edit keeps the text beyond the box's limit, and only what the
// interviewer removes is gone. Also what the interviewer sees while OK's save is refused.
#include "support/app_fixture.h"
#include "support/other_program.h"

#include "platform/controls.h"
#include "platform/recordset.h"
#include "platform/services.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

using vt::AppTest;

namespace {

// A long text that shows where it was cut: every word bears its own number. Non-breaking blanks
// and line breaks are what a multi-line box would silently change.
QString longText(int length, const QString& lineBreak = " ")
{
    QString t;
    for (int n = 1; t.size() < length; ++n) t += "word" + QString::number(n) + QChar(0xA0) + lineBreak + "x";
    return t.left(length);
}

struct StoredText {
    const char* what;
    int tab;
    const char* row; // the calendar row the period is marked on
    const char* table;
    const char* column;
    const char* box;
    int index;
    QString stored;
};

// What the interviewer does to the opened record's box before OK.
enum class Edit { Nothing, ReplaceFirstCharacter, RemoveAllAfter20 };

class LongTexts : public vt::OpenCaseTest {
protected:
    QWidget* box(const StoredText& c) { return f().get(c.box, c.index); }

    void caretTo(QWidget* w, int pos)
    {
        w->setFocus();
        if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
            QTextCursor c = memo->textCursor();
            c.setPosition(pos);
            memo->setTextCursor(c);
        } else {
            qobject_cast<QLineEdit*>(w)->setCursorPosition(pos);
        }
    }

    void edit(QWidget* w, Edit e)
    {
        const bool memo = qobject_cast<QPlainTextEdit*>(w) != nullptr;
        switch (e) {
        case Edit::Nothing:
            return;
        case Edit::ReplaceFirstCharacter:
            caretTo(w, 0);
            QTest::keyClick(w, Qt::Key_Right, Qt::ShiftModifier);
            QTest::keyClicks(w, "X");
            return;
        case Edit::RemoveAllAfter20:
            caretTo(w, 20);
            QTest::keyClick(w, Qt::Key_End, memo ? Qt::ShiftModifier | Qt::ControlModifier : Qt::ShiftModifier);
            QTest::keyClick(w, Qt::Key_Delete);
            return;
        }
    }

    // The stored text after the edit: the first 20 characters the box showed, a stored line
    // break being one.
    static QString expected(const QString& stored, Edit e)
    {
        switch (e) {
        case Edit::Nothing:
            return stored;
        case Edit::ReplaceFirstCharacter:
            return "X" + stored.mid(1);
        case Edit::RemoveAllAfter20: {
            QString shown = stored;
            shown.replace("\r\n", "\n");
            shown = shown.left(20);
            if (stored.contains("\r\n")) shown.replace("\n", "\r\n");
            return shown;
        }
        }
        return {};
    }
};

TEST_F(LongTexts, AStoredTextLongerThanItsBoxIsStoredBackWholeAndOnlyWhatIsRemovedIsGone)
{
    const StoredText kCases[] = {
        {"an event of 40,000 characters", 0, "lblLan", "tblLandmark", "Event", "txtLan", 0, longText(40000)},
        {"a landmark note of 33,000 characters", 0, "lblLan", "tblLandmark", "Note", "txtLan", 1, longText(33000)},
        {"an address of 45 characters in a box of 30", 1, "lblAddT", "tblAddress", "Address", "txtRes", 0,
         longText(45)},
        {"a residence note of 300 characters with line breaks", 1, "lblAddT", "tblAddress", "Note", "txtRes", 4,
         longText(300, "\r\n")},
        {"a note without an employer of 300 characters", 4, "lblUnemp", "tblUnemployment", "Note", "txtUnemp", -1,
         longText(300)},
    };
    for (const StoredText& c : kCases) {
        SCOPED_TRACE(c.what);
        selectTab(c.tab);
        clickCell(c.row, 10);
        clickCell(c.row, 12);
        clickButton("cmdOK", c.tab);
        const QString where = QString(" FROM ") + c.table + " WHERE SampleID='0013-002' AND SIndex=10";
        ASSERT_EQ(scalar("SELECT count(*)" + where), "1");

        for (Edit e : {Edit::Nothing, Edit::ReplaceFirstCharacter, Edit::RemoveAllAfter20}) {
            SCOPED_TRACE(int(e));
            db.exec(QString("UPDATE ") + c.table + " SET " + c.column + "='" + c.stored + "'");
            clickCell(c.row, 11);
            ASSERT_EQ(vp::textOf(box(c)), c.stored);
            edit(box(c), e);
            clickButton("cmdOK", c.tab);
            EXPECT_EQ(scalar(QString("SELECT ") + c.column + where), expected(c.stored, e));
        }
        EXPECT_TRUE(boxes().shown.empty());
    }
}

TEST_F(LongTexts, TypingIntoAnOverLongNoteRefusesWhatGoesPastItsLengthAndKeepsTheTail)
{
    selectTab(4);
    clickCell("lblUnemp", 10);
    clickCell("lblUnemp", 12);
    clickButton("cmdOK", 4);
    const QString stored = longText(300);
    db.exec("UPDATE tblUnemployment SET Note='" + stored + "'");
    clickCell("lblUnemp", 11);
    QWidget* note = f().get("txtUnemp");
    caretTo(note, 0);
    QTest::keyClicks(note, "AB");
    EXPECT_EQ(vp::textOf(note), stored);
    // Room made by the interviewer takes what is typed next.
    QTest::keyClick(note, Qt::Key_Delete);
    QTest::keyClick(note, Qt::Key_Delete);
    QTest::keyClicks(note, "AB");
    clickButton("cmdOK", 4);
    EXPECT_EQ(scalar("SELECT Note FROM tblUnemployment"), "AB" + stored.mid(2));
}

TEST_F(LongTexts, InterviewerDetailsLongerThanTheirBoxesAreStoredBackWholeOnATabChange)
{
    const QString name = longText(40000);
    const QString date = "5/12/1998 and the rest of a remark the interviewer typed";
    db.exec("UPDATE tblRespondent SET IWID='" + longText(33000) + "', IWName='" + name + "', IWDate='" + date +
            "' WHERE SampleID='0013-003'");
    ASSERT_TRUE(openCase("0013-003"));
    selectTab(1);
    const QString row = " FROM tblRespondent WHERE SampleID='0013-003'";
    EXPECT_EQ(scalar("SELECT IWID" + row), longText(33000));
    EXPECT_EQ(scalar("SELECT IWName" + row), name);
    EXPECT_EQ(scalar("SELECT IWDate" + row), date);

    selectTab(0);
    QWidget* box = f().get("txtIWName");
    edit(box, Edit::ReplaceFirstCharacter);
    selectTab(1);
    EXPECT_EQ(scalar("SELECT IWName" + row), "X" + name.mid(1));
    EXPECT_TRUE(boxes().shown.empty());
}

// Looks at the window while the message is up: the bar, and what lies where the entry is.
class PeekingBoxes : public vp::MessageBoxes {
public:
    explicit PeekingBoxes(QWidget* bar, QWidget* entry) : bar_(bar), entry_(entry) {}
    vp::MsgAnswer show(const QString& text, const QString&, vp::MsgButtons, vp::MsgIcon) override
    {
        ++shown;
        message = text;
        barShown = bar_->isVisible();
        entryText = vp::textOf(entry_);
        QCoreApplication::processEvents();
        QWidget* top = QApplication::widgetAt(entry_->mapToGlobal(entry_->rect().center()));
        entryOnTop = top && (top == entry_ || entry_->isAncestorOf(top));
        return vp::MsgAnswer::Ok;
    }
    int shown = 0;
    QString message;
    bool barShown = true;
    QString entryText;
    bool entryOnTop = false;

private:
    QWidget* bar_;
    QWidget* entry_;
};

TEST_F(LongTexts, WhileOKsRefusalIsToldTheEntryStaysInSight)
{
    struct Tab {
        int tab;
        const char* row;
        const char* panel;
        const char* box;
        int index;
    };
    const Tab kTabs[] = {
        {0, "lblLan", "picLan", "txtLan", 0},
        {1, "lblAddT", "picRes", "txtRes", 4},
        {4, "lblUnemp", "picUnemp", "txtUnemp", -1},
    };
    for (const Tab& t : kTabs) {
        SCOPED_TRACE(t.tab);
        selectTab(t.tab);
        clickCell(t.row, 20);
        clickCell(t.row, 22);
        QWidget* entry = f().get(t.box, t.index);
        vp::setTextOf(entry, "Typed before OK");
        auto peeking = std::make_unique<PeekingBoxes>(f().get(t.panel, 1), entry);
        PeekingBoxes* peek = peeking.get();
        auto scripted = vp::setMessages(std::move(peeking));
        {
            vt::OtherProgram other(db.path());
            clickButton("cmdOK", t.tab);
        }
        // Read before putting the scripted service back frees the peeking one.
        const PeekingBoxes seen = *peek;
        vp::setMessages(std::move(scripted));
        EXPECT_EQ(seen.shown, 1);
        EXPECT_TRUE(seen.message.contains("is in use by another program")) << seen.message.toStdString();
        EXPECT_FALSE(seen.barShown);
        EXPECT_TRUE(seen.entryOnTop);
        EXPECT_EQ(seen.entryText, "Typed before OK");

        // Once the file is free, the same OK stores it.
        clickButton("cmdOK", t.tab);
        EXPECT_TRUE(f().get(t.panel, 1)->isVisible());
        EXPECT_EQ(scalar(QString("SELECT count(*) FROM ") +
                         (t.tab == 0       ? "tblLandmark"
                              : t.tab == 1 ? "tblAddress"
                                           : "tblUnemployment") +
                         " WHERE SIndex=20"),
                  "1");
    }
}

} // namespace
