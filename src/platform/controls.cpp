#include "controls.h"

#include "action.h"
#include "error.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyleOption>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace vp {

QString textOf(const QWidget* w)
{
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

// ---- Picture ---------------------------------------------------------------------------------

namespace {
class InputBlocker : public QWidget {
public:
    explicit InputBlocker(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
};
} // namespace

namespace {
// The palette a control's own colours make over what it inherits. Most controls of a window share
// their parent and colours, so each such palette is made once and shared.
QPalette colouredPalette(const QWidget* w, Colour back, std::optional<Colour> fore)
{
    struct Made {
        qint64 base;
        Colour back;
        std::optional<Colour> fore;
        QPalette palette;
    };
    static std::array<Made, 16> made{};
    static size_t next = 0;
    const QPalette base = w->palette();
    for (const Made& m : made)
        if (m.base == base.cacheKey() && m.back == back && m.fore == fore && m.base != 0) return m.palette;
    QPalette p = base;
    p.setColor(QPalette::Window, toQColor(back));
    if (fore) p.setColor(QPalette::WindowText, toQColor(*fore));
    made[next] = Made{base.cacheKey(), back, fore, p};
    next = (next + 1) % made.size();
    return p;
}
} // namespace

Picture::Picture(QWidget* parent, Colour back) : QFrame(parent)
{
    setAutoFillBackground(true);
    setBackColour(back);
}

void Picture::setBackColour(Colour c)
{
    back_ = c;
    setPalette(colouredPalette(this, c, std::nullopt));
}

void Picture::setBorder(bool on)
{
    setFrameStyle(on ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    placeChildrenAgain(this);
}

void Picture::setEnabledFlag(bool on)
{
    enabled_ = on;
    if (on) {
        if (blocker_) blocker_->hide();
        return;
    }
    if (!blocker_) blocker_ = new InputBlocker(this);
    blocker_->setGeometry(rect());
    blocker_->raise();
    blocker_->show();
}

void Picture::mousePressEvent(QMouseEvent* e)
{
    UserAction action;
    if (enabled_ && e->button() == Qt::LeftButton) emit clicked();
    // The click was this container's own; it does not climb to the containers around it.
    e->accept();
}

void Picture::resizeEvent(QResizeEvent* e)
{
    if (blocker_) blocker_->setGeometry(rect());
    QFrame::resizeEvent(e);
}

// ---- Label -----------------------------------------------------------------------------------

Label::Label(QWidget* parent, Colour back, Colour fore) : QLabel(parent), back_(back), fore_(fore)
{
    setAutoFillBackground(true);
    setMouseTracking(true);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    applyPalette();
}

void Label::setCaption(const QString& c)
{
    caption_ = c;
    setText(c); // an "&" marks an access key and is not shown, as with buttons
}

void Label::setBackColour(Colour c)
{
    if (back_ == c) return; // the palette has it already
    back_ = c;
    applyPalette();
}

void Label::setForeColour(Colour c)
{
    if (fore_ == c) return;
    fore_ = c;
    applyPalette();
}

void Label::setTransparent(bool on)
{
    transparent_ = on;
    setAutoFillBackground(!on);
}

void Label::setBorder(bool on) { setFrameStyle(on ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame); }

void Label::setAlign(Align a) { setAlignment(horizontalOf(a) | Qt::AlignTop); }

void Label::applyPalette() { setPalette(colouredPalette(this, back_, fore_)); }

bool Label::plainCaption() const
{
    const QString& t = text();
    const Qt::Alignment h = alignment() & Qt::AlignHorizontal_Mask;
    return !t.isEmpty() && wordWrap() && (alignment() & Qt::AlignVertical_Mask) == Qt::AlignTop && margin() == 0 &&
        indent() < 0 && (h == Qt::AlignLeft || h == Qt::AlignHCenter || h == Qt::AlignRight) &&
        textFormat() != Qt::RichText && !(textFormat() == Qt::AutoText && Qt::mightBeRichText(t)) &&
        !t.isRightToLeft() &&
        !(textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable));
}

void Label::paintCaption(QPainter& p)
{
    drawFrame(&p);
    // Where QLabel puts the text: inside the frame, indented half an "x" when framed.
    const Qt::Alignment h = alignment() & Qt::AlignHorizontal_Mask;
    QRect r = contentsRect();
    if (frameWidth() > 0) {
        const int m = fontMetrics().horizontalAdvance(u'x') / 2;
        if (h == Qt::AlignLeft) r.setLeft(r.left() + m);
        if (h == Qt::AlignRight) r.setRight(r.right() - m);
        r.setTop(r.top() + m);
    }
    QStyleOption opt;
    opt.initFrom(this);
    p.setPen(QPen(opt.palette.brush(foregroundRole()), p.pen().widthF()));
    p.setFont(font());
    laid_.draw(p, r, text(), h, font());
}

void Label::paintEvent(QPaintEvent* e)
{
    // A page's text is mostly its labels, painted again whenever the page is shown. A plain
    // caption on its own solid colour keeps its pixels; on a see-through label it keeps its
    // layout. Anything else is QLabel's own to paint.
    if (!plainCaption()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    const QBrush& back = palette().brush(backgroundRole());
    if (!autoFillBackground() || back.style() != Qt::SolidPattern || !back.isOpaque()) {
        paintCaption(p);
        return;
    }
    const Shot now{text(),       size(),      devicePixelRatioF(), palette().cacheKey(), font(),
                   frameStyle(), alignment(), isEnabled(),         isActiveWindow()};
    if (!(shotOf_ == now)) {
        shotOf_ = now;
        shot_ = QPixmap(size() * now.ratio);
        shot_.setDevicePixelRatio(now.ratio);
        shot_.fill(back.color());
        QPainter on(&shot_);
        paintCaption(on);
    }
    p.drawPixmap(0, 0, shot_);
}

void Label::mouseMoveEvent(QMouseEvent* e)
{
    emit mouseMoved();
    QLabel::mouseMoveEvent(e);
}

void Label::mousePressEvent(QMouseEvent* e)
{
    UserAction action;
    if (e->button() == Qt::LeftButton) emit clicked();
    // A click on a label is the label's, not its container's.
    e->accept();
}

// ---- Text boxes ------------------------------------------------------------------------------

namespace {
// A box without a maximum takes any text: Qt's own default limit would cut a stored one.
constexpr int kNoLimit = std::numeric_limits<int>::max();

// A stored text longer than the maximum raises QLineEdit's own limit to its length. Once the user
// shortens it, the limit follows it down to the maximum, so typing never grows a text past it.
void followUserEdits(QLineEdit* box, const int& max)
{
    QObject::connect(box, &QLineEdit::textEdited, box, [box, &max] {
        if (max <= 0 || box->inputMask().size()) return;
        const int cap = std::max<int>(max, box->text().size());
        if (box->maxLength() == cap) return;
        const int pos = box->cursorPosition();
        box->setMaxLength(cap);
        box->setCursorPosition(pos);
    });
}
// Shows a stored text whole: QLineEdit would cut a longer one to its limit.
void setWhole(QLineEdit* box, int max, const QString& t)
{
    box->setMaxLength(max > 0 ? std::max<int>(max, int(t.size())) : kNoLimit);
    box->setText(t);
    if (max > 0 && t.size() <= max) box->setMaxLength(max);
}
} // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) { followUserEdits(this, max_); }

void TextBox::setMaxChars(int n)
{
    max_ = n;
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
    programmatic_ = true;
    set_ = t;
    edited_ = false;
    setPlainText(t);
    shownLength_ = document()->characterCount() - 1;
    programmatic_ = false;
}

QString MemoBox::text() const
{
    if (!edited_) return set_;
    // The editor holds line breaks as paragraph separators; they are given back as the set text
    // wrote them.
    QString raw = document()->toRawText();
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
    const int kept = document()->characterCount() - 1 - (c.selectionEnd() - c.selectionStart());
    return std::max(0, limit - kept);
}

void MemoBox::keyPressEvent(QKeyEvent* e)
{
    const bool lineBreak = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const QString typed = e->text();
    const bool typing = lineBreak || (!typed.isEmpty() && (typed.at(0).isPrint() || typed.at(0) == u'\t'));
    if (typing && !isReadOnly() && room() < (lineBreak ? 1 : int(typed.size()))) {
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void MemoBox::insertFromMimeData(const QMimeData* source)
{
    QString t = source->text();
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (t.size() <= room()) return QPlainTextEdit::insertFromMimeData(source);
    textCursor().insertText(t.left(room()));
    ensureCursorVisible();
}

void MemoBox::inputMethodEvent(QInputMethodEvent* e)
{
    if (e->commitString().size() <= room()) return QPlainTextEdit::inputMethodEvent(e);
    QInputMethodEvent cut(e->preeditString(), e->attributes());
    cut.setCommitString(e->commitString().left(room()), e->replacementStart(), e->replacementLength());
    QPlainTextEdit::inputMethodEvent(&cut);
}

// ---- Masked box ------------------------------------------------------------------------------

namespace {
// "#" is a digit place; every other character of the mask is a literal.
QString toQtMask(const QString& mask)
{
    QString out;
    for (QChar ch : mask) {
        if (ch == '#')
            out += '9';
        else
            out += QString("\\") + ch;
    }
    return out + ";_";
}

// Qt's digit places take whatever Unicode counts as a number ("²", "½"); the mask's take 0 to 9.
class AsciiDigitPlaces : public QValidator {
public:
    AsciiDigitPlaces(const QString& mask, QObject* parent) : QValidator(parent), mask_(mask) {}
    State validate(QString& input, int&) const override
    {
        for (qsizetype i = 0; i < input.size() && i < mask_.size(); ++i) {
            const QChar c = input.at(i);
            if (mask_.at(i) == '#' && c.isNumber() && !(c >= '0' && c <= '9')) return Invalid;
        }
        return Acceptable;
    }

private:
    const QString& mask_;
};
} // namespace

MaskBox::MaskBox(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new AsciiDigitPlaces(mask_, this));
    followUserEdits(this, max_);
}

void MaskBox::setMask(const QString& mask)
{
    mask_ = mask;
    setInputMask(mask.isEmpty() ? QString() : toQtMask(mask));
    if (mask.isEmpty()) setMaxChars(max_);
}

void MaskBox::setMaxChars(int n)
{
    max_ = n;
    if (mask_.isEmpty()) setMaxLength(n > 0 ? n : kNoLimit);
}

QString MaskBox::value() const
{
    if (mask_.isEmpty()) return text();
    const QString shown = displayText();
    for (QChar ch : shown)
        if (ch.isDigit()) return shown;
    return QString();
}

void MaskBox::setValue(const QString& t)
{
    if (mask_.isEmpty()) return setWhole(this, max_, t);
    setText(t);
}

// ---- Lists -----------------------------------------------------------------------------------

ComboList::ComboList(bool editable, QWidget* parent) : QComboBox(parent)
{
    setEditable(editable);
    setInsertPolicy(QComboBox::NoInsert);
    // The editable box has no maximum: a stored text is shown and read back whole.
    if (editable) lineEdit()->setMaxLength(kNoLimit);
}

void ComboList::addItemText(const QString& t)
{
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
    if (i < 0 && !(t.isEmpty() && currentIndex() < 0))
        throw VError(err::InvalidPropertyValue, "Invalid property value");
    setCurrentIndex(i);
}

void ComboList::setListIndex(int i)
{
    if (i < -1 || i >= count()) throw VError(err::InvalidPropertyValue, "Invalid property value");
    setCurrentIndex(i);
}

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent)
{
    setAutoExclusive(false);
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (!on || !parentWidget()) return;
        for (auto* sib : parentWidget()->findChildren<OptionButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (sib != this && sib->isChecked()) sib->setChecked(false);
    });
}

void OptionButton::setValue(bool on) { setChecked(on); }

bool OptionButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void OptionButton::nextCheckState()
{
    if (!isChecked()) setChecked(true);
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) {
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
        UserAction action;
        return QPushButton::event(e);
    }
    default:
        return QPushButton::event(e);
    }
}

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) { setTracking(false); }

} // namespace vp
