/*
 * Qt-based widgets with the text and list behaviour the forms rely on, plus two functions that
 * read or set the text of any of them according to its kind. Text and memo boxes cap typed, pasted
 * and composed input at their maximum, yet still hold a longer text the program sets. Lists keep
 * their selection when items are added, and a fixed list refuses an unknown value. Option buttons
 * uncheck their siblings themselves. A list click and a button press or key each open a
 * UserAction.
 */
#include "controls.h"

#include "action.h"
#include "error.h"
#include "line_limit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace vp {

QString textOf(const QWidget* w)
{
    // The first kind that matches answers; any other widget raises TypeMismatch.
    if (auto m = qobject_cast<const MaskBox*>(w)) return m->value();
    if (auto t = qobject_cast<const QLineEdit*>(w)) return t->text();
    if (auto m = qobject_cast<const MemoBox*>(w)) return m->text();
    if (auto c = qobject_cast<const ComboList*>(w)) return c->value();
    if (auto l = qobject_cast<const Label*>(w)) return l->caption();
    throw VError(err::TypeMismatch, "Object doesn't support this property or method");
}

void setTextOf(QWidget* w, const QString& text)
{
    if (auto m = qobject_cast<MaskBox*>(w)) return m->setValue(text);
    if (auto t = qobject_cast<TextBox*>(w)) return t->setValue(text);
    if (auto m = qobject_cast<MemoBox*>(w)) return m->setValue(text);
    if (auto c = qobject_cast<ComboList*>(w)) return c->setValue(text);
    if (auto l = qobject_cast<Label*>(w)) return l->setCaption(text);
    throw VError(err::TypeMismatch, "Object doesn't support this property or method");
}

// ---- Text boxes ------------------------------------------------------------------------------

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) { followUserEdits(this, max_); }

void TextBox::setMaxChars(int n)
{
    max_ = n;
    // Zero or a negative number means no limit, so the line edit gets kNoLimit.
    setMaxLength(n > 0 ? n : kNoLimit);
}

void TextBox::setValue(const QString& t) { setWhole(this, max_, t); }

MemoBox::MemoBox(QWidget* parent) : QPlainTextEdit(parent)
{
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!programmatic_) edited_ = true;
    });
}

void MemoBox::setValue(const QString& t)
{
    // While programmatic_ is set, the textChanged handler does not count this as an edit, so
    // text() returns set_ exactly, line endings included.
    programmatic_ = true;
    set_ = t;
    edited_ = false;
    setPlainText(t);
    // characterCount includes the document's closing paragraph separator, hence the minus one.
    shownLength_ = document()->characterCount() - 1;
    programmatic_ = false;
}

QString MemoBox::text() const
{
    if (!edited_) return set_;
    // The editor holds line breaks as paragraph separators; they are given back as the set text
    // wrote them.
    QString raw = document()->toRawText();
    // Example: a set text "a\r\nb" edited to "a\r\nbc" gets its separator back as "\r\n".
    raw.replace(QChar::ParagraphSeparator,
                set_.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n"));
    return raw;
}

int MemoBox::room() const
{
    if (max_ <= 0) return kNoLimit;
    // The set text's length stands: an over-long stored note takes edits within its length.
    const int limit = std::max(max_, shownLength_);
    const QTextCursor c = textCursor();
    // Selected characters will be replaced, so they count as room: with a maximum of 100, a shown
    // length of 120 and 5 of 120 characters selected, kept is 115 and room is 5.
    const int kept = document()->characterCount() - 1 - (c.selectionEnd() - c.selectionStart());
    return std::max(0, limit - kept);
}

void MemoBox::keyPressEvent(QKeyEvent* e)
{
    const bool lineBreak = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const QString typed = e->text();
    const bool typing = lineBreak || (!typed.isEmpty() && (typed.at(0).isPrint() || typed.at(0) == u'\t'));
    // Printable text or a line break that would go past the room is swallowed; keys with no
    // printable text pass through.
    if (typing && !isReadOnly() && room() < (lineBreak ? 1 : int(typed.size()))) {
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void MemoBox::insertFromMimeData(const QMimeData* source)
{
    QString t = source->text();
    // CRLF is counted as one character, as the editor holds it.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (t.size() <= room()) return QPlainTextEdit::insertFromMimeData(source);
    // Only the part that fits is inserted at the cursor, replacing any selection.
    textCursor().insertText(t.left(room()));
    ensureCursorVisible();
}

void MemoBox::inputMethodEvent(QInputMethodEvent* e)
{
    if (e->commitString().size() <= room()) return QPlainTextEdit::inputMethodEvent(e);
    // The preedit text is kept; only the committed text is cut to the room.
    QInputMethodEvent cut(e->preeditString(), e->attributes());
    cut.setCommitString(e->commitString().left(room()), e->replacementStart(), e->replacementLength());
    QPlainTextEdit::inputMethodEvent(&cut);
}

// ---- Lists -----------------------------------------------------------------------------------

ComboList::ComboList(bool editable, QWidget* parent) : QComboBox(parent)
{
    setEditable(editable);
    // With NoInsert, text typed into an editable box is never added to the list.
    setInsertPolicy(QComboBox::NoInsert);
    // The editable box has no maximum: a stored text is shown and read back whole.
    if (editable) lineEdit()->setMaxLength(kNoLimit);
}

void ComboList::addItemText(const QString& t)
{
    // The index and edit text are saved so that the addition below leaves them unchanged.
    const int keep = currentIndex();
    const QString edit = isEditable() ? currentText() : QString();
    addItem(t);
    // Qt selects the first item added; the list keeps what it had (nothing, at first).
    setCurrentIndex(keep);
    if (isEditable()) setEditText(edit);
}

void ComboList::clearItems() { clear(); }

QString ComboList::value() const
{
    if (isEditable()) return currentText();
    return currentIndex() < 0 ? QString() : currentText();
}

void ComboList::setValue(const QString& t)
{
    const int i = findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (isEditable()) {
        if (i >= 0) setCurrentIndex(i);
        setEditText(t);
        return;
    }
    // A fixed list raises on text it lacks, except empty text when nothing is selected; then
    // findText gives -1 and the selection stays empty.
    if (i < 0 && !(t.isEmpty() && currentIndex() < 0))
        throw VError(err::InvalidPropertyValue, "Invalid property value");
    setCurrentIndex(i);
}

void ComboList::setListIndex(int i)
{
    // -1 is allowed and clears the selection.
    if (i < -1 || i >= count()) throw VError(err::InvalidPropertyValue, "Invalid property value");
    setCurrentIndex(i);
}

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent)
{
    // Qt's exclusion is off; the handler below unchecks any checked OptionButton among the same
    // parent's direct children.
    setAutoExclusive(false);
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (!on || !parentWidget()) return;
        for (auto* sib : parentWidget()->findChildren<OptionButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (sib != this && sib->isChecked()) sib->setChecked(false);
    });
}

void OptionButton::setValue(bool on) { setChecked(on); }

// The whole widget, not only the indicator, takes the click.
bool OptionButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void OptionButton::nextCheckState()
{
    // Clicking a checked button leaves it checked.
    if (!isChecked()) setChecked(true);
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) {
        // The handlers of the click run inside one user action.
        UserAction action;
        emit itemClickedAt(row(it));
    });
}

Button::Button(QWidget* parent) : QPushButton(parent) {}

bool Button::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // Release and key events, which can fire clicked, open an action; other events do not.
        UserAction action;
        return QPushButton::event(e);
    }
    default:
        return QPushButton::event(e);
    }
}

// Without tracking, a dragged thumb reports its value only when released.
ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) { setTracking(false); }

} // namespace vp
