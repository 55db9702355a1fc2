#pragma once
// The name of a control as code reaches it. Only the table of names a program makes once (the
// friend ControlNames) can make one, so a misspelt control is a compile error, not an error box at
// run time. The text stays the control's object name; it is held as a view of a literal, so a
// lookup by a name costs no more than one by its string.
#include <QString>
#include <QStringView>

class QWidget;

namespace vp {

struct ControlNames;

class ControlName {
public:
    constexpr ControlName() = default; // no control: a lookup of it fails as a missing one

    // The object name, sharing the literal (no copy).
    QString name() const { return QString::fromRawData(text_.constData(), text_.size()); }
    constexpr QStringView view() const { return text_; }
    constexpr bool isEmpty() const { return text_.isEmpty(); } // no control
    bool operator==(const ControlName& other) const { return text_ == other.text_; }
    // Against a name given as text (a name read from data, a test's expectation).
    bool operator==(const QString& text) const { return text_ == text; }

protected:
    constexpr explicit ControlName(QStringView text) : text_(text) {}

private:
    QStringView text_;
};

// A name that also tells what kind of control it names: Form::get returns a T.
template <class T>
class Control : public ControlName {
public:
    using Widget = T;
    constexpr Control() = default;

private:
    friend struct ControlNames;
    constexpr explicit Control(QStringView text) : ControlName(text) {}
};

} // namespace vp
