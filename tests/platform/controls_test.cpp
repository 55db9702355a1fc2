// The controls where Qt's own behaviour differs from what the program expects: masked and
// length-limited boxes, drop-down lists, option buttons, disabled containers, colours, twips,
// controls reached by name, error reports and the locale-free time and date texts.
#include "support/error_of.h"
#include "platform/controls.h"
#include "platform/error.h"
#include "platform/form.h"
#include "platform/geometry.h"
#include "platform/report.h"
#include "platform/services.h"
#include "support/qt_print.h"
#include "support/scripted.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using vp::VError;

using vt::errorOf;

// A shown top-level window at the screen's corner, so that clicks can be delivered by position.
struct ShownWindow {
    // Controls are created with this window as their parent, so Qt deletes them when the struct
    // goes out of scope at the end of each test or loop pass.
    QWidget window;
    explicit ShownWindow(QSize size = {400, 300})
    {
        window.resize(size);
        // A fixed size at the screen's corner keeps the tests' points inside the window, so that
        // mapping them to the screen and back finds the intended widget.
        window.move(0, 0);
        window.show();
        // A window that never gets exposed is recorded as a failure, but the test goes on, so the
        // clicks that follow may reach nothing.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};

// A left click at point `p` of `w`, delivered as the user's would be: to whatever widget lies on
// top at that place of the screen, which need not be `w`.
void userClick(QWidget* w, QPoint p)
{
    // Pending events are handled first, so that the geometry, visibility and enabled changes made
    // just before are in effect when widgetAt looks for the widget on top.
    QCoreApplication::processEvents();
    const QPoint global = w->mapToGlobal(p);
    QWidget* top = QApplication::widgetAt(global);
    // If nothing is found at that screen point, the window's child there takes the click, and
    // failing that the window itself, so mouseClick is never given a null widget.
    if (!top) top = w->window()->childAt(w->window()->mapFromGlobal(global));
    if (!top) top = w->window();
    // The screen point is mapped back into the chosen widget's own coordinates, so a widget
    // covering `w` gets the click at the same place on the screen.
    QTest::mouseClick(top, Qt::LeftButton, {}, top->mapFromGlobal(global));
}

// Clicks the centre of `w`; rect() is in w's own coordinates, which the other overload maps to the
// screen.
void userClick(QWidget* w) { userClick(w, w->rect().center()); }

// ---- Masked box -----------------------------------------------------------------------------

TEST(MaskBox, CaseNumberMaskReadsEmptyUntilAPlaceIsFilled)
{
    vp::MaskBox box;
    box.setMask("####-###");
    // The message prints Qt's text() so that a failure shows how it differs from the empty value
    // expected for an untouched mask.
    EXPECT_EQ(box.value(), "") << "Qt's own text() is " << box.text().toStdString();
    EXPECT_EQ(vp::textOf(&box), "");

    // A stored text may come with or without the literal: "0013002" fills the seven digit places
    // and reads back with the '-' after the fourth, while "12" fills two places and the rest read
    // back as '_' blanks.
    const struct {
        const char* stored;
        const char* read;
    } cases[] = {
        {"0013002", "0013-002"}, {"0013-002", "0013-002"}, {"", ""}, {"12", "12__-___"}, {"9999999", "9999-999"},
    };
    for (const auto& c : cases) {
        box.setValue(c.stored);
        EXPECT_EQ(box.value(), c.read) << "stored " << c.stored;
    }
}

TEST(MaskBox, AdmitsOnlyDigitsInTheDigitPlaces)
{
    ShownWindow shown;
    vp::MaskBox box(&shown.window);
    box.setMask("####-###");
    box.setGeometry(10, 10, 120, 24);
    box.show();
    box.setFocus();

    // Letters, punctuation and Latin-1 characters that Unicode counts as numbers change nothing.
    for (const QString& refused :
         {QString("'"), QString("a"), QString("Z"), QString(" "), QString(QChar(0xB2)), QString(QChar(0xBD))}) {
        // Home puts the caret at the first digit place before each attempt, so every refused
        // character is tried where a digit would go.
        QTest::keyClick(&box, Qt::Key_Home);
        QTest::keyClicks(&box, refused);
        EXPECT_EQ(box.value(), "") << "typed U+" << std::hex << int(refused.at(0).unicode());
        // The display keeps all eight places blank, with '_' for each digit place and the '-'
        // literal in place.
        EXPECT_EQ(box.displayText(), "____-___");
    }

    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClicks(&box, "12a'3");
    // Of "12a'3" only the three digits land, in the first three places; the letter and the
    // apostrophe are dropped without using up a place.
    EXPECT_EQ(box.value(), "123_-___");
    QTest::keyClicks(&box, "4002");
    // "4002" fills the fourth place, then the three after the '-', giving a full case number.
    EXPECT_EQ(box.value(), "1234-002") << "the literal is stepped over as the user types";
}

TEST(MaskBox, RemovingTheMaskMakesALengthLimitedBoxAndPuttingItBackStartsEmpty)
{
    ShownWindow shown;
    vp::MaskBox box(&shown.window);
    // The maximum is set while the mask is on; the typing below expects it to apply once the mask
    // is gone.
    box.setMaxChars(8);
    box.setMask("####-###");
    box.setValue("0013002");

    box.setMask("");
    // With the mask removed, an emptied value reads back as "" rather than as blanks.
    box.setValue("");
    EXPECT_EQ(box.value(), "");
    box.setValue("free text 12345");
    // setValue is not cut at the maximum of 8: all 15 characters are kept.
    EXPECT_EQ(box.value(), "free text 12345") << "a stored text is kept whole";
    box.setValue("");
    box.show();
    box.setFocus();
    QTest::keyClicks(&box, "ABCDEFGHIJ");
    // Typed text stops at the maximum: of ten letters only the first eight go in.
    EXPECT_EQ(box.value(), "ABCDEFGH");

    box.setValue("");
    box.setMask("####-###");
    // Putting the mask back on an emptied box gives an empty value and an all-blank display.
    EXPECT_EQ(box.value(), "");
    EXPECT_EQ(box.displayText(), "____-___");
}

// ---- Length-limited boxes -------------------------------------------------------------------

// Both kinds of plain box, reached through the common text access the program uses.
struct BoxKind {
    const char* name;
    // Builds a box of this kind under the given parent with the given maximum, where 0 means no
    // maximum; returning it as a QLineEdit lets both kinds go through textOf, setTextOf and QTest
    // alike.
    std::function<QLineEdit*(QWidget*, int)> make;
};

const BoxKind kLimitedBoxes[] = {
    {"TextBox",
     [](QWidget* parent, int max) {
         auto* t = new vp::TextBox(parent);
         t->setMaxChars(max);
         // The cast is an upcast, so each box kind must derive from QLineEdit for this to compile.
         return static_cast<QLineEdit*>(t);
     }},
    {"MaskBox without mask",
     [](QWidget* parent, int max) {
         // A MaskBox with no mask set is expected to act as a plain length-limited box.
         auto* m = new vp::MaskBox(parent);
         m->setMaxChars(max);
         return static_cast<QLineEdit*>(m);
     }},
};

TEST(LimitedBox, StoredTextsAreKeptWholeButTheUserIsStoppedAtTheMaximum)
{
    for (const BoxKind& kind : kLimitedBoxes) {
        SCOPED_TRACE(kind.name);
        ShownWindow shown;
        QLineEdit* box = kind.make(&shown.window, 5);
        box->show();
        box->setFocus();

        QTest::keyClicks(box, "abcdefgh");
        // Eight keys typed into a box with a maximum of five leave "abcde".
        EXPECT_EQ(vp::textOf(box), "abcde");

        vp::setTextOf(box, "0123456789");
        // setTextOf stores all ten characters even though the maximum is five.
        EXPECT_EQ(vp::textOf(box), "0123456789");

        // Over the maximum already: nothing more goes in, a deletion leaves the caret where it
        // was, and replacing it all still stops at five.
        QTest::keyClick(box, Qt::Key_End);
        // The text is already over the maximum, so an extra character typed at its end is refused.
        QTest::keyClicks(box, "x");
        EXPECT_EQ(vp::textOf(box), "0123456789");
        // Trace: the caret sits after "01234"; Backspace removes the '4', leaving "012356789",
        // nine characters and still over five, so the 'x' is refused and the caret stays at 4,
        // after "0123".
        box->setCursorPosition(5);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, "x");
        EXPECT_EQ(vp::textOf(box), "012356789");
        EXPECT_EQ(box->cursorPosition(), 4);
        // With everything selected, typing replaces the whole text and is again cut at five.
        box->selectAll();
        QTest::keyClicks(box, "ABCDEFGH");
        EXPECT_EQ(vp::textOf(box), "ABCDE");

        // A shorter stored text brings the limit back.
        vp::setTextOf(box, "ab");
        // A stored text of two characters leaves room for three: "ab" plus "cdefgh" becomes
        // "abcde".
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, "cdefgh");
        EXPECT_EQ(vp::textOf(box), "abcde");
    }
}

TEST(LimitedBox, NoMaximumTakesLongTexts)
{
    for (const BoxKind& kind : kLimitedBoxes) {
        SCOPED_TRACE(kind.name);
        QWidget parent;
        // A maximum of 0 means no limit at all.
        QLineEdit* box = kind.make(&parent, 0);
        // Past Qt's own default limit of 32,767 characters too.
        for (int length : {300, 40000}) {
            const QString longText(length, QChar('x'));
            vp::setTextOf(box, longText);
            EXPECT_EQ(vp::textOf(box), longText);
        }
    }
    // The editable combo must take a text of 40,000 characters too, beyond QLineEdit's default
    // maximum length of 32,767.
    vp::ComboList combo(true);
    const QString longText(40000, QChar('x'));
    combo.setValue(longText);
    EXPECT_EQ(combo.value(), longText);
}

TEST(MemoBox, ASetTextReadsBackExactlyUntilEditedAndKeepsItsLineBreaksAfter)
{
    ShownWindow shown;
    auto* memo = new vp::MemoBox(&shown.window);
    memo->setMaxChars(10);
    memo->show();
    memo->setFocus();
    // The stored text is 15 characters, over the limit of 10: "ab", a CR LF pair, "cd", a U+00A0
    // character and "efghijkl".
    const QString stored = QString("ab\r\ncd") + QChar(0xA0) + "efghijkl";
    vp::setTextOf(memo, stored);
    // It must read back unchanged, so the box may not rewrite the CR LF pair or the U+00A0
    // character.
    EXPECT_EQ(vp::textOf(memo), stored);

    // Typing at the end of a text longer than the limit is refused; the text stays whole.
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, "mn");
    EXPECT_EQ(vp::textOf(memo), stored);
    // Trace: Backspace removes the final 'l', leaving 14 characters; the test expects only the 'm'
    // to go in, bringing the text back to 15, and the 'n' to be refused.
    QTest::keyClick(memo, Qt::Key_Backspace);
    QTest::keyClicks(memo, "mn");
    EXPECT_EQ(vp::textOf(memo), stored.chopped(1) + "m");
    // Undoing and redoing the edits goes back through what the box showed, never past its limit.
    for (int i = 0; i < 4; ++i) memo->undo();
    EXPECT_EQ(vp::textOf(memo), stored);
    for (int i = 0; i < 4; ++i) memo->redo();
    EXPECT_EQ(vp::textOf(memo), stored.chopped(1) + "m");

    // Pasted text goes in as far as there is room.
    memo->moveCursor(QTextCursor::Start);
    // At 15 characters there is no room, so pasting "PQ" at the start changes nothing.
    QApplication::clipboard()->setText("PQ");
    memo->paste();
    EXPECT_EQ(vp::textOf(memo), stored.chopped(1) + "m");
    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_Backspace);
    memo->moveCursor(QTextCursor::Start);
    memo->paste();
    // After Backspace removes the 'm' there is room for one character, so only the 'P' of "PQ" is
    // pasted.
    EXPECT_EQ(vp::textOf(memo), "P" + stored.chopped(1));

    // A short text is limited as typed.
    vp::setTextOf(memo, "");
    // Thirteen characters typed into the emptied box keep the first ten.
    QTest::keyClicks(memo, "0123456789abc");
    EXPECT_EQ(vp::textOf(memo), "0123456789");
}

// ---- Lists ----------------------------------------------------------------------------------

TEST(ComboList, DropDownListSelectsNothingAfterFillingAndTakesOnlyItsOwnItems)
{
    // false makes a drop-down list with no editable text.
    vp::ComboList list(false);
    for (const char* item : {"First", "Middle", "Last"}) list.addItemText(item);
    EXPECT_EQ(list.value(), "");
    // Unlike a QComboBox, which makes the first item added to it current, filling this list leaves
    // index -1 and an empty value.
    EXPECT_EQ(list.currentIndex(), -1);

    list.setValue("Middle");
    EXPECT_EQ(list.currentIndex(), 1);
    EXPECT_EQ(list.value(), "Middle");

    // Only an exact match of an item is taken: a different case, a prefix or a trailing space each
    // raise InvalidPropertyValue.
    for (const char* notAnItem : {"middle", "MIDDLE", "Mid", "Middle ", "Nope"}) {
        EXPECT_EQ(errorOf([&] { list.setValue(notAnItem); }), vp::err::InvalidPropertyValue) << notAnItem;
        EXPECT_EQ(list.value(), "Middle") << "the selection stays after refusing " << notAnItem;
    }

    list.setValue("Last");
    EXPECT_EQ(list.currentIndex(), 2);
    list.addItemText("Extra");
    EXPECT_EQ(list.value(), "Last") << "adding an item keeps the selection";

    list.clearItems();
    for (const char* item : {"B", "D"}) list.addItemText(item);
    // Clearing and refilling the list returns it to selecting nothing.
    EXPECT_EQ(list.currentIndex(), -1) << "a refilled list selects nothing";
    EXPECT_EQ(vp::textOf(&list), "");
}

TEST(ComboList, EditableComboTakesAnyText)
{
    // true makes an editable combo.
    vp::ComboList combo(true);
    for (const char* item : {"Salary", "Wage", "Other"}) combo.addItemText(item);
    EXPECT_EQ(combo.value(), "");

    combo.setValue("Wage");
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(combo.value(), "Wage");
    for (const char* free : {"wage", "Commission", ""}) {
        // Texts that are not items, including one that differs only in case and the empty text,
        // raise no error and read back exactly.
        EXPECT_EQ(errorOf([&] { combo.setValue(free); }), 0) << free;
        EXPECT_EQ(combo.value(), free);
    }
}

// ---- Option buttons -------------------------------------------------------------------------

TEST(OptionButton, ChoosingOneUnchoosesItsSiblingsOnlyAndAllMayBeUnchosen)
{
    ShownWindow shown;
    // Each Picture acts as a separate group: choosing an option affects only the options in the
    // same container.
    vp::Picture left(&shown.window), right(&shown.window);
    left.setGeometry(0, 0, 200, 200);
    right.setGeometry(200, 0, 200, 200);
    vp::OptionButton* a[3];
    vp::OptionButton* b[2];
    for (int i = 0; i < 3; ++i) {
        a[i] = new vp::OptionButton(&left);
        a[i]->setGeometry(10, 10 + 40 * i, 150, 30);
    }
    for (int i = 0; i < 2; ++i) {
        b[i] = new vp::OptionButton(&right);
        b[i]->setGeometry(10, 10 + 40 * i, 150, 30);
    }
    left.show();
    right.show();
    // Builds one digit per option, the left three then a space then the right two; for example
    // "010 10" means a[1] and b[0] are chosen.
    auto chosen = [&] {
        QString s;
        for (auto* o : a) s += o->value() ? '1' : '0';
        s += ' ';
        for (auto* o : b) s += o->value() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(chosen(), "000 00");

    a[1]->setValue(true);
    b[0]->setValue(true);
    EXPECT_EQ(chosen(), "010 10");

    // A user click on a[0] unchooses a[1] but leaves b[0] chosen in the other container.
    userClick(a[0]);
    EXPECT_EQ(chosen(), "100 10");
    userClick(a[0]);
    EXPECT_EQ(chosen(), "100 10") << "clicking the chosen option keeps it chosen";

    b[1]->setValue(true);
    EXPECT_EQ(chosen(), "100 01");

    // Setting the only chosen option to false leaves its group with nothing chosen, which Qt's
    // auto-exclusive radio buttons do not allow.
    a[0]->setValue(false);
    EXPECT_EQ(chosen(), "000 01") << "the program may unchoose every option";
}

// ---- Disabled containers --------------------------------------------------------------------

TEST(Picture, DisabledContainerPassesNoClicksAndDoesNotGreyWhatItHolds)
{
    ShownWindow shown;
    vp::Picture pic(&shown.window);
    pic.setGeometry(20, 20, 300, 200);
    auto* button = new vp::Button(&pic);
    button->setText("OK");
    button->setGeometry(10, 10, 100, 30);
    auto* option = new vp::OptionButton(&pic);
    option->setGeometry(10, 60, 100, 30);
    pic.show();
    QSignalSpy pressed(button, &QAbstractButton::clicked);
    QSignalSpy picClicked(&pic, &vp::Picture::clicked);
    QCoreApplication::processEvents();
    const QPalette buttonPalette = button->palette();
    // The palettes are saved after events are handled, as the reference for showing that disabling
    // the container greys nothing.
    const QPalette optionPalette = option->palette();

    // The test expects the container to swallow every click to its children and to itself, while
    // each child stays enabled and keeps its palette, unlike QWidget::setEnabled(false), which
    // disables the children and greys them.
    pic.setEnabledFlag(false);
    userClick(button);
    userClick(option);
    // The point lies inside the picture's 300 by 200 area but clear of both children, so the click
    // lands on the picture itself.
    userClick(&pic, {250, 150});
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_FALSE(option->value());
    EXPECT_EQ(picClicked.count(), 0);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(option->isEnabled());
    EXPECT_EQ(button->palette(), buttonPalette);
    EXPECT_EQ(option->palette(), optionPalette);

    pic.setEnabledFlag(true);
    userClick(button);
    userClick(option);
    userClick(&pic, {250, 150});
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_TRUE(option->value());
    EXPECT_EQ(picClicked.count(), 1);
}

TEST(Picture, ControlsBuiltIntoADisabledContainerAreBlockedToo)
{
    ShownWindow shown;
    vp::Form form(&shown.window);
    // The rectangle is in twips: at 15 twips per pixel {150, 150, 4500, 3000} becomes 10, 10, 300,
    // 200 pixels; it is built with .enabled false.
    form.build(vp::ControlSpec{.kind = vp::Kind::Picture,
                               .name = "picHlth",
                               .index = 0,
                               .parent = "",
                               .rect = {150, 150, 4500, 3000},
                               .caption = "",
                               .enabled = false});
    // The parent is named with its index, as controlName forms it; build returns a QWidget, and
    // qobject_cast gives null if it is not a Button, which the ASSERT below checks.
    auto* button = qobject_cast<vp::Button*>(form.build(vp::ControlSpec{.kind = vp::Kind::Button,
                                                                        .name = "cmdGo",
                                                                        .parent = "picHlth(0)",
                                                                        .rect = {150, 150, 1500, 450},
                                                                        .caption = "Go"}));
    ASSERT_NE(button, nullptr);
    QSignalSpy pressed(button, &QAbstractButton::clicked);

    // The button itself is enabled, yet its click is blocked because it was built into a container
    // that was already disabled.
    userClick(button);
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_TRUE(button->isEnabled());

    form.byName().get<vp::Picture>("picHlth", 0)->setEnabledFlag(true);
    userClick(button);
    EXPECT_EQ(pressed.count(), 1);
}

// ---- Colours and twips ----------------------------------------------------------------------

TEST(Colour, ValuesAreBlueGreenRedFromTheHighByte)
{
    // A Colour holds red in the low byte, green next and blue in the high byte: 0x123456 gives red
    // 0x56, green 0x34 and blue 0x12.
    const struct {
        vp::Colour value;
        QColor colour;
    } cases[] = {
        {0xFF0000, QColor(0, 0, 255)},        {0x0000FF, QColor(255, 0, 0)},     {0x00FF00, QColor(0, 255, 0)},
        {0x123456, QColor(0x56, 0x34, 0x12)}, {0xFFFFFF, QColor(255, 255, 255)}, {0x000000, QColor(0, 0, 0)},
    };
    for (const auto& c : cases) EXPECT_EQ(vp::toQColor(c.value), c.colour) << std::hex << c.value;
    // A system colour converts to the application palette's button colour rather than to a fixed
    // value.
    EXPECT_EQ(vp::toQColor(vp::syscolour::ButtonFace), QApplication::palette().color(QPalette::Button));
}

TEST(Twips, FifteenTwipsToThePixelAndRectsReadBackExactly)
{
    EXPECT_DOUBLE_EQ(vp::twipsPerPixel(), 15.0);
    // At 15 twips per pixel, 1440 twips are 96 pixels and back.
    EXPECT_EQ(vp::twipsToPx(1440), 96);
    EXPECT_EQ(vp::pxToTwips(96), 1440);

    QWidget w;
    // Sizes that are not multiples of 15, such as 891, must read back exactly, so the rectangle is
    // kept in twips while the pixel geometry is the converted one.
    for (const QRect r :
         {QRect(1234, 567, 891, 23), QRect(7, 8, 9, 10), QRect(0, 0, 0, 0), QRect(11880, 8010, 165, 300)}) {
        vp::setTwipsRect(&w, r);
        EXPECT_EQ(vp::twipsRect(&w), r);
        EXPECT_EQ(w.geometry(), vp::twipsToPx(r));
    }
    vp::setTwipsRect(&w, QRect(1234, 567, 891, 23));
    vp::setTwipsWidth(&w, 2000);
    vp::setTwipsTop(&w, 1);
    // Each setter changes one side and keeps the rest in twips: the left of 1234 and the height of
    // 23 survive.
    EXPECT_EQ(vp::twipsRect(&w), QRect(1234, 1, 2000, 23));

    // Controls that touch in twips touch on the screen, whatever the rounding.
    for (int left = 0; left < 30; ++left) {
        const QRect a = vp::twipsToPx(QRect(left, 0, 110, 50));
        const QRect b = vp::twipsToPx(QRect(left + 110, 0, 115, 50));
        EXPECT_EQ(a.right() + 1, b.left()) << "left " << left;
    }
}

// ---- Controls by name, error reports --------------------------------------------------------

TEST(Form, ArrayElementsAreNamedWithTheirIndexAndAMissingOneRaisesACatchableError)
{
    QWidget window;
    vp::Form form(&window);
    QWidget* year = form.build(vp::ControlSpec{.kind = vp::Kind::TextBox,
                                               .name = "txtYear",
                                               .index = 3,
                                               .parent = "",
                                               .rect = {0, 0, 600, 300},
                                               .caption = ""});
    // An array element is named with its index in brackets, and byName finds it by that name and
    // index.
    EXPECT_EQ(year->objectName(), "txtYear(3)");
    EXPECT_EQ(vp::controlName("txtYear", 3), "txtYear(3)");
    EXPECT_EQ(form.byName().get<vp::TextBox>("txtYear", 3), year);

    // A wrong index raises ControlArrayElementMissing, no index raises ObjectNotSet, and a wrong
    // control type raises TypeMismatch; text() follows the same index rule.
    EXPECT_EQ(errorOf([&] { form.byName().get("txtYear", 4); }), vp::err::ControlArrayElementMissing);
    EXPECT_EQ(errorOf([&] { form.byName().get("txtYear"); }), vp::err::ObjectNotSet);
    EXPECT_EQ(errorOf([&] { form.byName().get<vp::ComboList>("txtYear", 3); }), vp::err::TypeMismatch);
    EXPECT_EQ(errorOf([&] { form.byName().text("txtYear", 4); }), vp::err::ControlArrayElementMissing);
}

TEST(Report, AFailedStepIsReportedInACriticalBoxAndASkippedOneSilently)
{
    // The scripted services record each message box in boxes().shown instead of showing it, which
    // is what the counts below read.
    vt::ScriptedServices services;
    QWidget window;
    vp::Form form(&window);
    QString errText;

    // When the step raises an error, reportStep returns false, shows one critical OK box titled
    // with the given title, and stores the same text in errText.
    EXPECT_FALSE(vp::reportStep("Error-dispStartDate!", errText, [&] { form.byName().get("txtYear", 3); }));
    ASSERT_EQ(services.boxes().shown.size(), 1u);
    const vt::ShownBox& box = services.boxes().shown[0];
    // The text is the error number, " - ", the message, two spaces and "Click OK to continue.".
    EXPECT_EQ(box.text, "340 - Control array element '3' doesn't exist.  Click OK to continue.");
    EXPECT_EQ(box.title, "Error-dispStartDate!");
    EXPECT_EQ(box.icon, vp::MsgIcon::Critical);
    EXPECT_EQ(box.buttons, vp::MsgButtons::Ok);
    EXPECT_EQ(errText, box.text);

    EXPECT_TRUE(vp::reportStep("Error-dispStartDate!", errText, [] {}));
    // skipStep gives the same true or false result as reportStep, but never shows a box.
    EXPECT_FALSE(vp::skipStep([&] { form.byName().get("txtYear", 3); }));
    EXPECT_TRUE(vp::skipStep([] {}));
    EXPECT_EQ(services.boxes().shown.size(), 1u) << "only the reported failure shows a box";
}

// ---- Time and date texts --------------------------------------------------------------------

// Puts the process's default locale back when a test that changes it ends.
struct DefaultLocale {
    // The member is initialised before the constructor body runs, so it holds the default locale
    // from before the change.
    QLocale saved;
    explicit DefaultLocale(const QLocale& l) { QLocale::setDefault(l); }
    // Restores the saved locale so that tests run later see the one they started with.
    ~DefaultLocale() { QLocale::setDefault(saved); }
};

TEST(Services, TimeAndDateTextsIgnoreTheLocale)
{
    // The formatters run under a German locale, whose own formats differ, to prove they ignore it.
    DefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
    const struct {
        QTime time;
        const char* amPm;
        const char* amPmSeconds;
    } times[] = {
        {QTime(14, 5, 9), "02:05 PM", "02:05:09 PM"},  {QTime(0, 5, 0), "12:05 AM", "12:05:00 AM"},
        {QTime(12, 0, 0), "12:00 PM", "12:00:00 PM"},  {QTime(9, 30, 59), "09:30 AM", "09:30:59 AM"},
        {QTime(23, 59, 1), "11:59 PM", "11:59:01 PM"},
    };
    for (const auto& t : times) {
        EXPECT_EQ(vp::formatTimeAmPm(t.time), t.amPm);
        EXPECT_EQ(vp::formatTimeAmPmSeconds(t.time), t.amPmSeconds);
    }
    // Short dates are month/day/year with no zero padding: 7 March 1998 gives "3/7/1998".
    EXPECT_EQ(vp::formatShortDate(QDate(1998, 3, 7)), "3/7/1998");
    EXPECT_EQ(vp::formatShortDate(QDate(1997, 12, 31)), "12/31/1997");
}

} // namespace

namespace {
// What Qt's own label shows for a label's text, font, colours, frame, size and state.
QImage asQLabelShowsIt(const vp::Label& l)
{
    QLabel ref;
    ref.setAutoFillBackground(l.autoFillBackground());
    // Word wrap is always on in the reference; everything else is copied from the label under
    // test.
    ref.setWordWrap(true);
    ref.setAlignment(l.alignment());
    ref.setPalette(l.palette());
    ref.setFont(l.font());
    ref.setFrameStyle(l.frameStyle());
    ref.setText(l.text());
    ref.setEnabled(l.isEnabled());
    ref.resize(l.size());
    // Renders the reference QLabel at the label's size so the two images can be compared pixel for
    // pixel.
    return ref.grab().toImage();
}
} // namespace

// Labels keep their laid-out captions; what they show must stay what Qt's label shows.
TEST(Label, ShowsItsCaptionAsQtsLabelDoes)
{
    struct Case {
        const char* text;
        vp::Align align;
        QSize size;
        bool border;
        bool enabled;
        // Defaults to false, so only the last case needs to name it.
        bool transparent = false;
    } cases[] = {
        {"Employer", vp::Align::Left, {90, 17}, false, true},
        {"Employer", vp::Align::Centre, {90, 17}, false, true},
        {"Employer", vp::Align::Right, {90, 17}, true, true},
        {"Name of the person who lived here", vp::Align::Left, {70, 60}, false, true},
        {"Name of the person who lived here", vp::Align::Centre, {70, 60}, true, true},
        {"Unbreakablewordwiderthanthelabel", vp::Align::Left, {60, 30}, false, true},
        {"Two\nlines", vp::Align::Left, {60, 40}, false, true},
        {"&Residence Questions", vp::Align::Left, {150, 17}, false, false},
        {"Cut off below the label's foot", vp::Align::Left, {40, 12}, true, true},
        {"See-through", vp::Align::Centre, {90, 17}, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        vp::Label l(nullptr, 0x00FFFF, 0x0000FF);
        l.setCaption(c.text);
        l.setAlign(c.align);
        l.setBorder(c.border);
        l.setEnabled(c.enabled);
        l.setTransparent(c.transparent);
        l.resize(c.size);
        // Each case must draw exactly the pixels Qt's QLabel draws for the same text, alignment,
        // frame, state and size.
        EXPECT_EQ(l.grab().toImage(), asQLabelShowsIt(l));
        // Drawn afresh when the caption, its colours or the label's size change.
        l.setCaption(QString(c.text) + " again");
        // Each change below is checked against a fresh reference, so a label that kept its old
        // drawing after a change in caption, colours or width would fail.
        EXPECT_EQ(l.grab().toImage(), asQLabelShowsIt(l));
        l.setForeColour(0x00FF00);
        l.setBackColour(0xFF0000);
        EXPECT_EQ(l.grab().toImage(), asQLabelShowsIt(l));
        l.resize(c.size + QSize(20, 0));
        EXPECT_EQ(l.grab().toImage(), asQLabelShowsIt(l));
    }
}
