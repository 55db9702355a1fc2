#pragma once
// The windowing controls the program is written against, on top of Qt Widgets. Each keeps the
// properties the program reads back exactly (colours as Colour values, visibility as its own
// flag) and offers the events the program handles.
#include "geometry.h"
#include "label.h"
#include "mask_box.h"
#include "picture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QString>
#include <QStringList>

namespace vp {

// Common text access for every control that holds a text (text boxes, masked boxes, lists,
// labels). A control that holds none raises VError.
QString textOf(const QWidget* w);
void setTextOf(QWidget* w, const QString& text);

// A single-line text box with a maximum length (0: none). A stored value longer than the
// maximum is shown and read back whole rather than cut; the user cannot type it longer, and once
// the user shortens it the limit follows it down to the maximum.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);
    void setMaxChars(int n);
    int maxChars() const { return max_; }
    void setValue(const QString& t);

private:
    int max_ = 0;
};

// A multi-line text box with a maximum length enforced on what the user types. A stored value
// longer than the maximum is shown and kept whole: typing cannot make the text longer than it,
// and characters typed past the limit are refused, never the text's tail. Until the user edits
// it, the text reads back exactly as it was set (the editor itself would turn CR LF into LF and
// non-breaking blanks into blanks).
class MemoBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MemoBox(QWidget* parent = nullptr);
    void setMaxChars(int n) { max_ = n; }
    int maxChars() const { return max_; }
    QString text() const;
    void setValue(const QString& t);

protected:
    // Typing, pasting, dropping and composed input take only what fits in the room left.
    void keyPressEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* e) override;

private:
    int room() const;
    int max_ = 0;
    QString set_; // the text last set by the program
    int shownLength_ = 0; // its length in the box, a line break being one character
    bool edited_ = false; // by the user, since it was set
    bool programmatic_ = false;
};

// A drop-down list (the user picks, cannot type) or an editable combo box. After filling,
// nothing is selected; setting a text selects the item bearing exactly that text, and a text
// that is no item raises VError (an editable box takes any text).
class ComboList : public QComboBox {
    Q_OBJECT
public:
    explicit ComboList(bool editable, QWidget* parent = nullptr);
    void addItemText(const QString& t);
    void clearItems();
    QString value() const;
    void setValue(const QString& t);
    void setListIndex(int i);
};

// Option buttons that may all be unselected; choosing one unchooses its siblings in the same
// container.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent = nullptr);
    bool value() const { return isChecked(); }
    void setValue(bool on);

protected:
    // A chosen option stays chosen when clicked again.
    void nextCheckState() override;
    // The whole control takes clicks, not only its circle and caption.
    bool hitButton(const QPoint& pos) const override;
};

class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);
signals:
    void itemClickedAt(int index);
};

class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(QWidget* parent = nullptr);

protected:
    // A press by mouse or key is one user action (see action.h).
    bool event(QEvent* e) override;
};

// A vertical scroll bar whose change event fires after an arrow or page step or when a dragged
// thumb is released.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(QWidget* parent = nullptr);
};

} // namespace vp
